# file: src/html.cpp
# breaks: a changed cell's width without the space between its symbols
s/    double cell = 1 + SUB_CHARS \* last.size(), changed = 2 \* cell + 1;/    double cell = 1 + SUB_CHARS * last.size(), changed = 2 * cell;/
