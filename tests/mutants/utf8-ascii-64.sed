# file: src/text.cpp
# breaks: the last sixteen of 64 bytes after ASCII passed over unlooked at
s/    Bytes all = sixteen(at) | sixteen(at + 16) | sixteen(at + 32) | sixteen(at + 48);/    Bytes all = sixteen(at) | sixteen(at + 16) | sixteen(at + 32);/
