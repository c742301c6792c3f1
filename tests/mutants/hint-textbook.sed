# file: src/read.cpp
# breaks: the hint for textbook notation lost
s/    std::string letters = joined_letters(name);/    std::string letters;/
