# file: src/text.cpp
# breaks: a continuation byte alone among sixteen bytes of two-byte letters taken as UTF-8
s/            if (high == 0 || ((follows | twos | threes) == high \&\& follows == wanted)) {/            if (high == 0 || (follows | twos | threes) == high) {/
