# file: src/design.cpp
# breaks: a component whose cover grows too far on the way left without its answer
s/    made = made || subsets_cover(s, g);/    made = made || false;/
