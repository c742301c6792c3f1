# file: src/files.cpp
# breaks: a link to the output replaced by a file
s/            w.target = to;/            (void)to;/
