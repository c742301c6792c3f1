# file: src/read.cpp
# breaks: a left side of nothing blamed on a comma
s/    bool whole_left = at_arrow \&\& k == 0 \&\& name.empty();/    bool whole_left = false;/
