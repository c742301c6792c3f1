# file: src/design.cpp
# breaks: a key without one of its attributes taken as breaking 2NF where it determines a prime attribute
s/            second = (f.keys\[i\] >> c \& 1) != 0 \&\& (closed(f.keys\[i\] \& ~bit(c)) \& s \& ~prime) != 0;/            second = (f.keys[i] >> c \& 1) != 0 \&\& (closed(f.keys[i] \& ~bit(c)) \& s \& ~f.keys[i]) != 0;/
