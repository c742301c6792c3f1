# file: src/read.cpp
# breaks: the line feeds of the last bytes of a block, fewer than 64, not counted
s/            ++\*line;/            (void)*line;/
