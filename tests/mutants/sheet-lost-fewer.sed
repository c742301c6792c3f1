# file: src/sheet.cpp
# breaks: fewer than a third of the exercises are asked to lose a dependency
s|i < (n + 2) / 3;|i < n / 3;|
