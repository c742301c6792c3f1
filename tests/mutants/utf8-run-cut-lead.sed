# file: src/text.cpp
# breaks: the character that the end of 64-byte stretches cuts passed over, its continuations taken alone
s/    return p\[-1\] >= 0xC0 ? p - 1 : p\[-2\] >= 0xE0 ? p - 2 : p;/    return p;/
