# file: src/text.cpp
# breaks: a lower-case accented letter taken for a capital
s/        capitals = !(text\[i\] >= .a. \&\& text\[i\] <= .z.) \&\& accented(text.substr(i)) != 1;/        capitals = !(text[i] >= 'a' \&\& text[i] <= 'z');/
