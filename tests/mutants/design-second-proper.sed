# file: src/design.cpp
# breaks: a whole key taken for a proper part of itself
s/            if ((x.now \& ~k) == 0 \&\& x.now != k) {/            if ((x.now \& ~k) == 0) {/
