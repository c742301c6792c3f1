# file: src/text.cpp
# breaks: the overlong leads C0 and C1 taken as two-byte leads
s/    kinds.twos = hit_bits((x > -63) \& (x < -32));/    kinds.twos = hit_bits((x > -65) \& (x < -32));/
