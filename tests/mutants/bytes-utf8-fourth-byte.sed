# file: src/bytes.cpp
# breaks: the fourth byte of a four-byte character not looked for
s/ | ((three \& -16) == -16);/;/
