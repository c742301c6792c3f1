# file: src/read.cpp
# breaks: DEL not found in the sixteen-byte steps over a long name or line
s/        if (hit_bits((x < 0x20) | (x == 0x7F)) != 0)/        if (hit_bits(x < 0x20) != 0)/
