# file: src/sheet.cpp
# breaks: a dependency within another of the same left side can be drawn again
s/return d.first == x \&\& ((y \& ~d.second) == 0 || (d.second \& ~y) == 0);/return d.first == x \&\& y == d.second;/
