# file: src/text.cpp
# breaks: a three-byte lead taken with one continuation
s/    uint64_t wanted = (kinds.twos << 1 | kinds.threes << 1 | kinds.threes << 2) \& 0xFFFF;/    uint64_t wanted = (kinds.twos << 1 | kinds.threes << 1) \& 0xFFFF;/
