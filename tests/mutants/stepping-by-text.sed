# file: src/chase.cpp
# breaks: the chase orders symbols as text
s/return by_number(found\[a\], found\[b\]);/return found[a] < found[b];/
