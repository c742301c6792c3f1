# file: src/text.cpp
# breaks: the second half of 32 bytes looked at once passed over
s/    return hit_bits(half\[0\] | half\[1\]) != 0;/    return hit_bits(half[0]) != 0;/
