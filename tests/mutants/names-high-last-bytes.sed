# file: src/read.cpp
# breaks: a byte above 0x7F among a name's last bytes, fewer than sixteen, not seen
s/        holds.high = holds.high || ch >= 0x80;/        (void)0;/
