# file: src/read.cpp
# breaks: a long name that ends the file taken to end in a line feed
s/        stop = end < ahead + ahead_n ? \*end : EOF;/        stop = end < ahead + ahead_n ? *end : '\\n';/
