# file: src/trace.cpp
# breaks: one common attribute written as several
s/(__builtin_popcountll(common) == 1 ? "a " : "ai ")/"ai "/
