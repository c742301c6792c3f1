# file: src/text.cpp
# breaks: the overlong leads C0 and C1 taken 64 bytes at once
s/ | (x == 0xED) | ((x \& 0xFE) == 0xC0);/ | (x == 0xED);/
