# file: src/text.cpp
# breaks: an abbreviation (FK) read by its letter, not by its letter's name
s/    bool capitals = text\[0\] != first;/    bool capitals = false;/
