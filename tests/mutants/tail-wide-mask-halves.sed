# file: src/tableau.h
# breaks: the mask of a byte in 64, taken 32 bytes at a time, with its second half at the wrong place
s/    return bits_low | uint64_t(bits_high) << 32;/    return bits_low | uint64_t(bits_high) << 16;/
