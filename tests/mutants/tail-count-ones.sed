# file: src/tableau.h
# breaks: the bits of a mask miscounted, pairs summed wrong
s/    x -= x >> 1 \& 0x5555555555555555u;/    x -= x >> 1 \& 0x1555555555555555u;/
