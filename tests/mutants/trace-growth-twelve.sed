# file: src/trace.cpp
# breaks: a set of twelve attributes in Z's growth written whole
s/    if (__builtin_popcountll(set) <= GROWTH_NAMES + 1)/    if (__builtin_popcountll(set) <= GROWTH_NAMES + 2)/
