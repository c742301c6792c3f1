# file: src/bytes.cpp
# breaks: U+0800 written in two bytes
s/    } else if (cp < 0x800) {/    } else if (cp <= 0x800) {/
