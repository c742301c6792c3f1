# file: src/trace.cpp
# breaks: the changed cells of a step not marked
s/(marked \&\& marked\[r\]\[c\] ? "\*" : "")/""/
