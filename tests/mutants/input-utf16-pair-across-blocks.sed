# file: src/bytes.cpp
# breaks: a UTF-16 pair that a block's end cuts refused as bad
s/        if (due)$/        if (due \&\& (broke = true))/
