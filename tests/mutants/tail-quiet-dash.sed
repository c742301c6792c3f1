# file: src/read.cpp
# breaks: a "-" that ends a run without a ">" not carried to the next
s/            at.dash = p\[63\] == '-';/            at.dash = false;/
