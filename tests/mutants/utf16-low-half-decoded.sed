# file: src/bytes.cpp
# breaks: a low surrogate decoded as a character of its own
s/            if ((u \& 0xF800) != 0xD800) {/            if ((u \& 0xFC00) != 0xD800) {/
