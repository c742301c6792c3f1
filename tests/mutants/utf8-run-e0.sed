# file: src/text.cpp
# breaks: the lead E0 taken 64 bytes at once, its overlong forms with it
s/ | (x == 0xE0) | (x == 0xED) |/ | (x == 0xED) |/
