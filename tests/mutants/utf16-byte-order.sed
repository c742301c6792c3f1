# file: src/text.cpp
# breaks: big-endian UTF-16 read as little-endian
s/return input_utf16 == 2 ? a << 8 | b : b << 8 | a;/return b << 8 | a;/
