# file: src/read.cpp
# breaks: the character after a comma on a right side looked at as a comma again
s/        start = ++p;$/        start = p + 1;/
