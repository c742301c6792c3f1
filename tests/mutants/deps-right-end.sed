# file: src/read.cpp
# breaks: the last name of a right side cut where no comma follows it
s/    p = std::max(p, str.size());/    (void)0;/
