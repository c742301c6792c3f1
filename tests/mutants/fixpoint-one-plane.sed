# file: src/chase.cpp
# breaks: a pair's counts lowered in their lowest bit only
s/^    for (int k = 0; k < PLANES; k++) {$/    for (int k = 0; k < 1; k++) {/
