# file: src/text.cpp
# breaks: a number of four digits from 1 (ezer) given a
s/(n == 1 || n == 4 || n == 7 || n == 10)/(n == 1 || n == 7 || n == 10)/
