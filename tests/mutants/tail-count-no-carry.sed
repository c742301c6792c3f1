# file: src/read.cpp
# breaks: an arrow counted only where a line feed stands just before it, not a line's start away
s/        uint64_t counted = arrows \& (~events + (feeds << 1 | (at.fresh ? 1 : 0)));/        uint64_t counted = arrows \& (feeds << 1 | (at.fresh ? 1 : 0));/
