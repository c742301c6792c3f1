# file: src/read.cpp
# breaks: a character cut by the end of a line of the sections taken whole with the next line
s/    note_utf8(str.data(), str.size(), true);/    note_utf8(str.data(), str.size(), false);/
