# file: src/read.cpp
# breaks: DEL not found in the sixteen-byte steps over a long name or line
s/        auto hit = (x < 0x20) | (x == 0x7F);/        auto hit = (x < 0x20);/
