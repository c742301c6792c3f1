# file: src/read.cpp
# breaks: the line feeds of the runs without a ">" not counted before the next ">"
s/^        sum_feeds();$/        (void)0;/
