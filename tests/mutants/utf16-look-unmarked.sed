# file: src/bytes.cpp
# breaks: a unit beyond ASCII looked over as its low byte, so that U+012D is a "-"
s/Units low = (u \& 0xFF) | (reinterpret_cast<Units>(u > 0x7F) \& 0x80);/Units low = u \& 0xFF;/
