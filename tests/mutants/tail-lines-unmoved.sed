# file: src/read.cpp
# breaks: the lines of the tail not counted 64 bytes at a time
s/            \*line += ones(feeds);/            *line += 0;/
