# file: src/text.cpp
# breaks: a lead at the sixteenth byte passed over with the sixteen, its continuation taken alone
s/                p += leads >> 15 != 0 ? 15 : 16;/                p += 16;/
