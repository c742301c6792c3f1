# file: src/closure.cpp
# breaks: a closure taken lately given for any set of the same slot
s/    if (sides.taken\[slot\] == x)/    if (sides.taken[slot] != Attrs(1))/
