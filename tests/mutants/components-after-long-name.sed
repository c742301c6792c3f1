# file: src/read.cpp
# breaks: the byte that ends a long name read as the next name's first
s/    ahead_i = stop == EOF ? 0 : 1;/    ahead_i = 0;/
