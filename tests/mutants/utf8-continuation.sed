# file: src/text.cpp
# breaks: any byte from 0x80 on taken as a continuation byte
s/if ((p\[i\] \& 0xC0) != 0x80)/if ((p[i] \& 0x80) != 0x80)/
