# file: src/text.cpp
# breaks: the lead E0 taken sixteen bytes at once, its overlong forms with it
s/            uint64_t threes = hit_bits((x > -32) \& (x < -16) \& (x != -19)); /            uint64_t threes = hit_bits((x > -33) \& (x < -16) \& (x != -19)); /
