# file: src/read.cpp
# breaks: the fifty-first name of a line taken without a word
s/        if (k == NAMES)$/        if (k == NAMES \&\& false)/
