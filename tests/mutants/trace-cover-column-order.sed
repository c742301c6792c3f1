# file: src/trace.cpp
# breaks: the cover's names in column order, not the file's
s/    for (const int \*c = lhs_cols\[e.cover_from\[i\]\]; \*c != 0; c++) {/    for (const int *c = lhs_cols[e.cover_from[i]]; false; c++) {/
