# file: src/read.cpp
# breaks: the talán hint misses an attribute that has blanks around it
s/if (trimmed(tabla\[0\]\[c\]) == trimmed(name))/if (tabla[0][c] == trimmed(name))/
