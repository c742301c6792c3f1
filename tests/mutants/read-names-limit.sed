# file: src/read.cpp
# breaks: a component line of 51 names taken
s/        if (k == NAMES)/        if (k == NAMES + 1)/
