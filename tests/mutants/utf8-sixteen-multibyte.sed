# file: src/text.cpp
# breaks: letters looked at a stretch at once not counted as characters beyond ASCII
s/    multibyte = multibyte || (leads \& (0xFFFF >> (cut + 1))) != 0;/    (void)0;/
