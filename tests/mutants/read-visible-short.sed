# file: src/read.cpp
# breaks: the hint's visible name one byte short
s/            i += (utf8_input() ? std::strlen(v->utf8) : 1) - 1;/            i += (utf8_input() ? std::strlen(v->utf8) : 1);/
