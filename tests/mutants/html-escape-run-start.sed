# file: src/html.cpp
# breaks: the character after a reference written twice
s/            from = at + 1;/            from = at;/
