# file: src/chase.cpp
# breaks: the stepping chase's rows of a symbol not joined when it equates them
/^        rank\[__builtin_ctz(rest)\]\[c\] = smallest;$/{n;s/^        same\[c\]\[__builtin_ctz(rest)\] = all;$/        ;/}
