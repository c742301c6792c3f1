# file: src/text.cpp
# breaks: two-byte leads C0 and C1 (overlong forms) taken as UTF-8
s/p\[0\] >= 0xC2 ? 2 : 0/p[0] >= 0xC0 ? 2 : 0/
