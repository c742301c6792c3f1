# file: src/bytes.cpp
# breaks: the lead byte of a character of three bytes
s/        \*w++ = static_cast<char>(0xE0 | cp >> 12);/        *w++ = static_cast<char>(0xE0 | cp >> 13);/
