# file: src/design.cpp
# breaks: a dependency of the cover that follows from the rest kept
s/    return (x >> cover\[i\].second \& 1) != 0;/    return false;/
