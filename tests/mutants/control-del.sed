# file: src/read.cpp
# breaks: DEL (0x7F) not a control character
s/return ch < 0x20 || ch == 0x7F;/return ch < 0x20;/
