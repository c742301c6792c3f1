# file: src/design.cpp
# breaks: a superkey's dependency taken as breaking BCNF
s/    return (reach \& ~x) != 0 \&\& reach != s;/    return (reach \& ~x) != 0;/
