# file: src/read.cpp
# breaks: a right side of nothing blamed on a comma
s/    bool whole_right = list == rhs_cols\[fd_count\] \&\& k == 0 \&\& past_end;/    bool whole_right = false;/
