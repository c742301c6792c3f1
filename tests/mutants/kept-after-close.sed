# file: src/read.cpp
# breaks: the input's whole view kept after it is closed
/^void close_input()/,/^}/s/    drop_kept();/    (void)0;/
