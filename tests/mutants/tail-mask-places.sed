# file: src/read.cpp
# breaks: the 64-byte masks with their sixteen-byte parts at the wrong places
s/        mask |= uint64_t(hit) << (16 \* k);/        mask |= uint64_t(hit) << (8 * k);/
