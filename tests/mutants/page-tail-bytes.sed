# file: src/html.cpp
# breaks: a long line after the sections shown whole on the page
s/const size_t TAIL_BYTES = 64 << 10;/const size_t TAIL_BYTES = SIZE_MAX \/ 2;/
