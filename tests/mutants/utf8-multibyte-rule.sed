# file: src/text.cpp
# breaks: a file of pure ASCII read as UTF-8
s/        settle(cut_size == 0 \&\& multibyte);/        settle(cut_size == 0);/
