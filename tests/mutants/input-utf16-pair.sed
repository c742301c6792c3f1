# file: src/bytes.cpp
# breaks: a UTF-16 surrogate pair read as a character and its low half
/            w = utf8_at(w, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));/{n;s/            i += 2;/            (void)0;/}
