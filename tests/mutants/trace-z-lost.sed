# file: src/trace.cpp
# breaks: a dependency whose Z lacks part of its right side said to be kept
s/        if ((rhs \& ~z) == 0) {/        if ((rhs \& ~z \& ~side_set(lhs_cols[d])) == 0 || (z \& rhs) != 0) {/
