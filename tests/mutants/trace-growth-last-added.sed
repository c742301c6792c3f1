# file: src/trace.cpp
# breaks: the last step of a long growth shows what it adds, not the whole Z
s/ || i + 1 == growths\[d\].size();/;/
