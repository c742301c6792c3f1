# file: src/chase.cpp
# breaks: a class named at every row, not at its first
s/if (__builtin_ctz(same\[c\]\[r\]) != r)/if (false)/
