# file: src/chase.cpp
# breaks: the stepping chase orders symbols as text
s/return numbers ? by_number(found\[a\], found\[b\]) : found\[a\] < found\[b\];/return found[a] < found[b];/
