# file: src/design.cpp
# breaks: a whole key taken for a proper part of itself
s/                if ((x \& ~k) == 0 \&\& x != k) {/                if ((x \& ~k) == 0) {/
