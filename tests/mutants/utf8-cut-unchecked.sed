# file: src/text.cpp
# breaks: a character that a block boundary cuts taken as valid whatever follows
s/        if (utf8_length(cut, cut + cut_size) != want)/        if (false)/
