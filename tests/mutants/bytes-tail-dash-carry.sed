# file: src/bytes.cpp
# breaks: an arrow cut by the end of 64 bytes unseen
s/ends \& (dashes << 1 | (t.dash ? 1 : 0))/ends \& (dashes << 1)/
