# file: src/trace.cpp
# breaks: prose wrapped at 80 characters
s/const size_t LINE = 79;/const size_t LINE = 80;/
