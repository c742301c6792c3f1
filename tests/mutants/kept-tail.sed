# file: src/read.cpp
# breaks: the input kept whole while the lines after the sections are read
/^static void read_tail/,/^}/s/^    drop_kept();$/    (void)0;/
