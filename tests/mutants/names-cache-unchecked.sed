# file: src/read.cpp
# breaks: a name found lately taken for any name of the same length and first eight bytes
s/name_order(key, tabla\[0\]\[slot.column\], key, name) == 0)/true)/
