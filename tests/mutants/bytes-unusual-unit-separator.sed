# file: src/bytes.cpp
# breaks: the last control character below the blank (0x1F) not looked for sixteen bytes at a time
s/((x >= 0) \& (x < 0x20))/((x >= 0) \& (x < 0x1F))/
