# file: src/text.cpp
# breaks: the lead E0 taken a stretch at once, its overlong forms with it
s/    kinds.threes = hit_bits((x > -32) \& (x < -16) \& (x != -19));/    kinds.threes = hit_bits((x > -33) \& (x < -16) \& (x != -19));/
