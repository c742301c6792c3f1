# file: src/text.cpp
# breaks: a low surrogate taken for a high one
s/if (cp >= 0xD800 \&\& cp < 0xDC00 \&\& i + 3/if (cp >= 0xD800 \&\& cp < 0xE000 \&\& i + 3/
