# file: src/text.cpp
# breaks: a file that ends within a character read as UTF-8
s/        settle(cut_size == 0 \&\& multibyte);/        settle(multibyte);/
