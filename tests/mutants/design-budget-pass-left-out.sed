# file: src/design.cpp
# breaks: a closure's estimate without its last pass
s/    return closures \* (fd_count + 1) <= static_cast<double>(allowance());/    return closures * fd_count <= static_cast<double>(allowance());/
