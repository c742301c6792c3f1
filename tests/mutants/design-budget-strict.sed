# file: src/design.cpp
# breaks: a budget that pays for exactly its estimate refused
s/    return closures \* (fd_count + 1) <= static_cast<double>(allowance());/    return closures * (fd_count + 1) < static_cast<double>(allowance());/
