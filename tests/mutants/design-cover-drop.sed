# file: src/design.cpp
# breaks: a dependency of the cover that follows from the rest kept
s/    return (rhs\[i\] \& ~x) == 0;/    return false;/
