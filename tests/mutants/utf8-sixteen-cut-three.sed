# file: src/text.cpp
# breaks: a three-byte character cut after its second byte by a stretch's end passed over
s/    int cut = leads >> (width - 1) != 0 ? 1 : kinds.threes >> (width - 2) != 0 ? 2 : 0;/    int cut = leads >> (width - 1) != 0 ? 1 : 0;/
