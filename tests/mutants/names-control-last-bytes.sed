# file: src/read.cpp
# breaks: a control character among the last bytes of a name or line, fewer than sixteen, not seen
s/        holds.control = holds.control || control(ch);/        (void)0;/
