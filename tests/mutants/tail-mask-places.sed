# file: src/tableau.h
# breaks: the mask of a byte in 64 with its sixteen-byte parts at the wrong places
s/        mask |= hit_bits(sixteen(p + 16 \* k) == static_cast<unsigned char>(ch)) << 16 \* k;/        mask |= hit_bits(sixteen(p + 16 * k) == static_cast<unsigned char>(ch)) << 8 * k;/
