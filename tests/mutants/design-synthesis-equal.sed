# file: src/design.cpp
# breaks: of two equal components of the synthesis both dropped
s/(parts\[i\] != parts\[j\] || j < i)/true/
