# file: src/design.cpp
# breaks: a closure's estimate a pass more
s/    return closures \* (fd_count + 1) <= static_cast<double>(allowance());/    return closures * (fd_count + 2) <= static_cast<double>(allowance());/
