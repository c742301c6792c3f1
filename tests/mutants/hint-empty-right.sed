# file: src/read.cpp
# breaks: an empty right side hinted as a comma at the line's end
s/hint(name, past_end, at_arrow \&\& k == 0, list == rhs_cols\[fd_count\] \&\& k == 0);/hint(name, past_end, at_arrow \&\& k == 0, false);/
