# file: src/closure.cpp
# breaks: the growth of Z goes on after it holds the right side
s/        for (size_t r = 0; r < parts.size() \&\& (sides.rhs\[d\] \& ~z) != 0; r++) {/        for (size_t r = 0; r < parts.size(); r++) {/
