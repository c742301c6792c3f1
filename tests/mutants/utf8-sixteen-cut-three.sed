# file: src/text.cpp
# breaks: a three-byte character cut after its second byte by a stretch's end passed over
s/    int cut = leads >> 15 != 0 ? 1 : kinds.threes >> 14 != 0 ? 2 : 0;/    int cut = leads >> 15 != 0 ? 1 : 0;/
