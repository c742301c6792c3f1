# file: src/text.cpp
# breaks: the last sixteen of 64 bytes of two- and three-byte characters not looked at
s/            if (size_t k = whole_bytes(kinds_of(p, 64), 64)) {/            if (size_t k = whole_bytes(kinds_of(p, 48), 64)) {/
