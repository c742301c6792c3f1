# file: src/read.cpp
# breaks: an empty file said to start with an empty line
s/empty_file() ? "a fájl üres" : "a fájlban nincs komponens"/"a fájlban nincs komponens"/
