# file: src/text.cpp
# breaks: the lead ED taken a stretch at once, its surrogates with it
s/    kinds.threes = hit_bits((x > -32) \& (x < -16) \& (x != -19));/    kinds.threes = hit_bits((x > -32) \& (x < -16));/
