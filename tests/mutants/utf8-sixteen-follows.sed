# file: src/text.cpp
# breaks: a continuation byte alone among sixteen bytes of two-byte letters taken as UTF-8
s/            if (high == 0 || ((follows | leads) == high \&\& follows == (leads << 1 \& 0xFFFF))) {/            if (high == 0 || (follows | leads) == high) {/
