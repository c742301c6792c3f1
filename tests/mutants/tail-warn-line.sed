# file: src/read.cpp
# breaks: an arrow of the tail warned of at the line where its 64 bytes begin
s/            warn_not_read(\*line + ones(feeds \& ((rest \& (0 - rest)) - 1)));/            warn_not_read(*line);/
