# file: src/text.cpp
# breaks: a character cut by the sixteen's end passed over with the sixteen, its continuation taken alone
s/                p += 16 - cut;/                p += 16;/
