# file: src/bytes.cpp
# breaks: the middle byte of a three-byte character
0,/cp >> 6 \& 0x3F/{/cp < 0x10000/,/cp >> 6 \& 0x3F/s/cp >> 6 \& 0x3F/cp >> 5 \& 0x3F/}
