# file: src/text.cpp
# breaks: a file of the mark and pure ASCII read as single-byte
s/input_utf8 = input_bom || (valid \&\& multibyte);/input_utf8 = valid \&\& multibyte;/
