# file: src/text.cpp
# breaks: a continuation byte alone among sixteen bytes of two- and three-byte characters taken as UTF-8
s/            if ((follows | twos | threes) == high \&\& follows == wanted) {/            if ((follows | twos | threes) == high) {/
