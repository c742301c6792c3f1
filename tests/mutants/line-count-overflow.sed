# file: src/read.cpp
# breaks: the sums of line feeds let run past what a byte holds
s/        for (int k = 0; k < 255 \&\& end - p >= 16; k++, p += 16)$/        for (int k = 0; k < 256 \&\& end - p >= 16; k++, p += 16)/
