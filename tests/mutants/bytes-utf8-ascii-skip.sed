# file: src/bytes.cpp
# breaks: a character begun before 64 bytes left unfinished unseen
s/^        broken |= broken_at(p);$/        (void)0;/
