# file: src/read.cpp
# breaks: the comma's blank told of a name typed with blanks
s/        bool after_comma = blank(attr.front()) \&\& !blank(name.front());/        bool after_comma = blank(attr.front());/
