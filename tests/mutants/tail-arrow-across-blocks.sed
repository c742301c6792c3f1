# file: src/read.cpp
# breaks: an arrow cut by a block boundary, or by 64 bytes, missed after the dependency section
s/        at.dash = (dashes >> 63) != 0;/        at.dash = false;/
