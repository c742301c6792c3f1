# file: src/read.cpp
# breaks: the line feeds' mask of 64 bytes with its sixteen-byte parts at the wrong places
s/            feeds |= hit_bits(x\[k\] == '\\n') << 16 \* k;/            feeds |= hit_bits(x[k] == '\\n') << 8 * k;/
