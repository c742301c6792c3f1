# file: src/input.cpp
# breaks: a UTF-16 surrogate pair read as a character and its low half
s/^            i += 2;$/            (void)0;/
