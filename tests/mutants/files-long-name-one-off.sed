# file: src/files.cpp
# breaks: the new file's name one byte past the limit still taken
s/    return base.size() + 1 + own.size() <= 255 ? folder/    return base.size() + own.size() <= 255 ? folder/
