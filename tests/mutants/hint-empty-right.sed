# file: src/read.cpp
# breaks: an empty right side hinted as a comma at the line's end
s/                            list == rhs_cols\[fd_count\] \&\& k == 0);/                            false);/
