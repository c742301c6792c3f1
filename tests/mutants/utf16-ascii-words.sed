# file: src/bytes.cpp
# breaks: eight units taken as ASCII where one of them is 0080 … 00FF
s/(u = load_units(p + i, big), !any(reinterpret_cast<Hits>(u > 0x7F)))/(u = load_units(p + i, big), !any(reinterpret_cast<Hits>(u > 0xFF)))/
