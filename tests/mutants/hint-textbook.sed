# file: src/read.cpp
# breaks: the hint for textbook notation lost
s/    return joined_letters(name);/    return "";/
