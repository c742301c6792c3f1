# file: src/text.cpp
# breaks: letters looked at sixteen bytes at once not counted as characters beyond ASCII
s/                multibyte = multibyte || ((twos | threes) \& (0xFFFF >> (cut + 1))) != 0;/                (void)0;/
