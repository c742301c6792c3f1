# file: src/trace.cpp
# breaks: a step that leaves Z of ten attributes shows only what it adds
s/            bool whole = __builtin_popcountll(grown) <= GROWTH_NAMES/            bool whole = __builtin_popcountll(grown) < GROWTH_NAMES/
