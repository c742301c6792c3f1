# file: src/text.cpp
# breaks: a high bit in the first byte of an eight-byte block passed over
s/(words\[0\] \& 0x8080808080808080u) == 0)) {/(words[0] \& 0x8080808080808000u) == 0)) {/
