# file: src/bytes.cpp
# breaks: the second eight bytes of sixteen at the wrong places of a mask
s/(half\[1\] \* 0x0101010101010101u >> 56) << 8;/(half[1] * 0x0101010101010101u >> 56) << 7;/
