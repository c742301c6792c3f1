# file: src/bytes.cpp
# breaks: a character cut by the end of the file taken for whole
s/    s.bad = s.bad || s.cut_size > 0;/    s.bad = s.bad;/
