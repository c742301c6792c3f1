# file: src/design.cpp
# breaks: the keys in the order they were found
s/    std::sort(found.begin(), found.end(), before);/    (void)before;/
