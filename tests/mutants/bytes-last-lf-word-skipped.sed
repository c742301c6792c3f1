# file: src/bytes.cpp
# breaks: a word that holds a line feed passed over
s/        if (((x - 0x0101010101010101u) \& ~x \& 0x8080808080808080u) != 0)/        if (((x - 0x0101010101010101u) \& ~x \& 0x8080808080808080u) == 0x8080808080808080u)/
