# file: src/bytes.cpp
# breaks: a character cut by a block's end not counted as one beyond ASCII
s/^    s.multibyte = true;$/    (void)0;/
