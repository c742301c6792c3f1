# file: src/read.cpp
# breaks: a name that the notation hid refused with a hint of letters
s/    std::string notation = notation_hint(name);/    std::string notation;/
