# file: src/bytes.cpp
# breaks: a run of more than sixteen bytes between two CR LF copied in part
s/for (int k = 16; k < cr - from; k += 16)/for (int k = 16; k < cr - from; k += 32)/
