# file: src/input.cpp
# breaks: big-endian UTF-16 read as little-endian
s/    return unit_at(p, input_utf16 == 2);/    return unit_at(p, false);/
