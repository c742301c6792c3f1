# file: src/html.cpp
# breaks: the page shows every line after the sections
s/    int most = sorm + 1 + fd_count + TAIL_LINES;/    int most = 1 << 30;/
