# file: src/text.cpp
# breaks: standard output not flushed before a message (its lines out of order on Windows)
0,/^    std::cout.flush();$/s//    (void)0;/
