# file: src/text.cpp
# breaks: a file of pure ASCII read as UTF-8
s/(valid \&\& multibyte)/valid/
