# file: src/read.cpp
# breaks: the line feeds filled through 31 places at most
s/        for (int shift = 1; shift < 64; shift \*= 2) {/        for (int shift = 1; shift < 32; shift *= 2) {/
