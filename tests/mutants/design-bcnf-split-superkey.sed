# file: src/design.cpp
# breaks: the decomposition split along a superkey
s/    return (reach \& ~x) != 0 \&\& reach != s;/    return (reach \& ~x) != 0;/
