# file: src/read.cpp
# breaks: the commas of a component line not shown to the encoding's check, so that a character cut by one reads whole
s/        note_utf8(",", 1, false);/        ;/
