# file: src/html.cpp
# breaks: the page shows every line after the sections
s/    for (int n = 0; n < sections + TAIL_LINES \&\& room > 0/    for (int n = 0; n < (1 << 30) \&\& room > 0/
