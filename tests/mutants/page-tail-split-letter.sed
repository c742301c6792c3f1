# file: src/html.cpp
# breaks: a line cut in the middle of a letter
s/            whole_characters(one);/            (void)0;/
