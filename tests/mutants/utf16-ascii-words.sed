# file: src/bytes.cpp
# breaks: four units taken as ASCII where one of them has a high byte
s/    const uint64_t beyond = big ? 0x80FF80FF80FF80FFu : 0xFF80FF80FF80FF80u;/    const uint64_t beyond = big ? 0x80FF80FF80FF00FFu : 0xFF80FF80FF80FF80u;/
