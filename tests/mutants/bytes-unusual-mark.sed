# file: src/bytes.cpp
# breaks: the first byte of U+FEFF (EF) not looked for sixteen bytes at a time
s/(x == -30) |$/(x == -30);/
/^ *(x == -17);$/d
