# file: src/read.cpp
# breaks: a bare - after the dependency section taken for an arrow
s/        uint64_t arrows = ends \& (dashes << 1 | (at.dash ? 1 : 0)); \/\/ at their ">"/        uint64_t arrows = dashes;/
