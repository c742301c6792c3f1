# file: src/files.cpp
# breaks: the new file of a name of 255 bytes named longer than a name may be
s/    return base.size() + 1 + own.size() <= 255 ? folder/    return true ? folder/
