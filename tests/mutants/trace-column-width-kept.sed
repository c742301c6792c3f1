# file: src/trace.cpp
# breaks: a column's width not taken anew when a cell of it is drawn
s/^    column_stale\[c\] = true;$/    ;/
