# file: src/chase.cpp
# breaks: the proof names the last all-a row, not the first
s/            return r;$/            found = r;/;s/^int full_row(const std::string (\*tableau)\[COLS\], int bound)$/static int found; int full_row(const std::string (*tableau)[COLS], int bound)/;/^static int found; int full_row(/,/^}/s/    return 0;/    return found;/
