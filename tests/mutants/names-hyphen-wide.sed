# file: src/read.cpp
# breaks: a "-" among the sixteen-byte parts of a long name not seen
s/    hyphens |= x == '-';/    (void)0;/
