# file: src/design.cpp
# breaks: a dependency onto a prime attribute taken as breaking 3NF
s/        return (closed(d.first) \& s) != s \&\& (d.second \& ~prime) != 0;/        return (closed(d.first) \& s) != s \&\& d.second != 0;/
