# file: src/text.cpp
# breaks: letters looked at 64 bytes at once not counted as characters beyond ASCII
s/    multibyte = multibyte || any_hit(reinterpret_cast<H>(high) < 0);/    (void)high;/
