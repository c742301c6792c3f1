# file: src/text.cpp
# breaks: two-byte letters looked at sixteen bytes at once not counted as characters beyond ASCII
s/                multibyte = multibyte || (leads \& 0x7FFF) != 0;/                (void)0;/
