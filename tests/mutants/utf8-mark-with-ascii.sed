# file: src/text.cpp
# breaks: a file of the mark and pure ASCII read as single-byte
s/    settled = input_utf8 = input_utf16 || input_bom;/    settled = input_utf16 || input_bom;\n    input_utf8 = input_utf16;/
