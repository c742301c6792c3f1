# file: src/html.cpp
# breaks: < not escaped on the page
s/                          : text\[at\] == '<' ? "&lt;"/                          : text[at] == '<' ? nullptr/
