# file: src/bytes.cpp
# breaks: a low surrogate decoded as a character of its own
s/    return u >= 0xD800 \&\& u < 0xE000;/    return u >= 0xD800 \&\& u < 0xDC00;/
