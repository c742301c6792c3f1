# file: src/text.cpp
# breaks: the tail's arrow lines shown past the twentieth warning
s/    long most = std::min<long>(warnings_left(), 20);/    long most = 20;/
