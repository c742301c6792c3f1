# file: src/read.cpp
# breaks: a byte above 0x7F among the last bytes of a block, fewer than 64, taken as ASCII
s/        ascii = ascii \&\& static_cast<unsigned char>(\*p) < 0x80;/        (void)ascii;/
