# file: src/text.cpp
# breaks: the lead ED taken sixteen bytes at once, its surrogates with it
s/            uint64_t threes = hit_bits((x > -32) \& (x < -16) \& (x != -19)); /            uint64_t threes = hit_bits((x > -32) \& (x < -16)); /
