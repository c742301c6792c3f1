# file: src/bytes.cpp
# breaks: an arrow whose - ends 64 bytes without a > and whose > begins the next unseen
s/            t.dash = p\[63\] == '-';/            (void)0;/
