# file: src/text.cpp
# breaks: leads F5 to F7 taken as UTF-8
s/p\[0\] > 0xF4 ||/p[0] > 0xF7 ||/
