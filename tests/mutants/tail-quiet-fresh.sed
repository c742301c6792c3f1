# file: src/read.cpp
# breaks: a line feed in a run without a ">" not taken as the start of a line
s/            at.fresh = at.fresh || hit_bits(lf != 0) != 0;/            (void)lf;/
