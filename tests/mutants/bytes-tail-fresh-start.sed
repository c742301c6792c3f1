# file: src/bytes.cpp
# breaks: an arrow counted again on the line of an arrow before, across 64 bytes
s/(feeds << 1 | (t.fresh ? 1 : 0))/(feeds << 1 | 1)/
