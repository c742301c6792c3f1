# file: src/read.cpp
# breaks: a file that ends in its components left as if an empty line ended them
s/    if (stopped == EOF)$/    if (false)/
