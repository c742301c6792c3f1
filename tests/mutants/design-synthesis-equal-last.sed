# file: src/design.cpp
# breaks: of two equal parts of the synthesis the last kept
s/(parts\[i\] != parts\[j\] || j < i)/(parts[i] != parts[j] || j > i)/
