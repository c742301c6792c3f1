# file: src/text.cpp
# breaks: the leads from F0 on taken 64 bytes at once as leads of three
s/(follows ^ wanted) | (x >= 0xF0) |/(follows ^ wanted) |/
