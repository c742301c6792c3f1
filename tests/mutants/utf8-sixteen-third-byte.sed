# file: src/text.cpp
# breaks: a three-byte lead taken with one continuation
s/            uint64_t wanted = (twos << 1 | threes << 1 | threes << 2) \& 0xFFFF;/            uint64_t wanted = (twos << 1 | threes << 1) \& 0xFFFF;/
