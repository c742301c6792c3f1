# file: src/sheet.cpp
# breaks: the left and the right side of a dependency are not told apart
s/x >> a \& 1 ? -2 : -3/-2/
