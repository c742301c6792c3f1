# file: src/trace.cpp
# breaks: a set of eleven attributes in Z's growth cut, its … leaving out no name
s/    if (__builtin_popcountll(set) <= GROWTH_NAMES + 1)/    if (__builtin_popcountll(set) <= GROWTH_NAMES)/
