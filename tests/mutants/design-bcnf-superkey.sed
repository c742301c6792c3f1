# file: src/design.cpp
# breaks: a superkey taken to break BCNF
s/    return (reach \& ~x) != 0 \&\& reach != s;/    return (reach \& ~x) != 0;/
