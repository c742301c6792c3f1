# file: src/text.cpp
# breaks: a continuation byte after a whole character taken as part of it, 64 bytes at once
s/    H wanted = (one >= 0xC0) | (two >= 0xE0);/    H wanted = (one >= 0x80) | (two >= 0xE0);/
