# file: src/text.cpp
# breaks: the lead ED taken 64 bytes at once, its surrogates with it
s/ | (x == 0xE0) | (x == 0xED) |/ | (x == 0xE0) |/
