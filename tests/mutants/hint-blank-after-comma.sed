# file: src/read.cpp
# breaks: the hint that a blank after a comma went into the name lost
s/        bool after_comma = blank(attr.front()) \&\& !blank(name.front());/        bool after_comma = false;/
