# file: src/trace.cpp
# breaks: a set of eleven attributes in Z's growth written whole
s/    if (__builtin_popcountll(set) <= GROWTH_NAMES)/    if (__builtin_popcountll(set) <= GROWTH_NAMES + 1)/
