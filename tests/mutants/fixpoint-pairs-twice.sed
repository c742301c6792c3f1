# file: src/chase.cpp
# breaks: each new pair of a merge counted from both of its rows
s/^        for (uint32_t ys = all \& ~same\[c\]\[x\] \& ~((2u << x) - 1); ys != 0; ys \&= ys - 1, work++) {$/        for (uint32_t ys = all \& ~same[c][x]; ys != 0; ys \&= ys - 1, work++) {/
