# file: src/read.cpp
# breaks: a line feed passed over where 64 bytes of a mapped name are looked at at once
s/            hit |= (x == ',') | (x == '\\n');/            hit |= x == ',';/
