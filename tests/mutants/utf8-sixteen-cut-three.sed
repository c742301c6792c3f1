# file: src/text.cpp
# breaks: a three-byte character cut after its second byte by the sixteen's end passed over
s/                size_t cut = (twos | threes) >> 15 != 0 ? 1 : threes >> 14 != 0 ? 2 : 0;/                size_t cut = (twos | threes) >> 15 != 0 ? 1 : 0;/
