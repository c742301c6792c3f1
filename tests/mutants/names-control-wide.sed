# file: src/read.cpp
# breaks: a DEL among the sixteen-byte parts of a long name or line, or among its 64s, not taken as a control character
s/    controls |= (x < 0x20) | (x == 0x7F);/    controls |= x < 0x20;/
