# file: src/bytes.cpp
# breaks: a CR at the end of 64 bytes kept where a line feed begins the next
s/ | uint64_t(p\[64\] == '\\n') << 63//
