# file: src/chase.cpp
# breaks: the columns that rows agree on in the initial tableau not counted
s/^                count_down(unmet\[x\]\[__builtin_ctz(ys)\], users\[c\]);$/                ;/
