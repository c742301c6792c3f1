# file: src/read.cpp
# breaks: a line that 64 bytes cut, with no arrow before, takes none after
s/(feeds << 1 | (at.fresh ? 1 : 0))/(feeds << 1)/
