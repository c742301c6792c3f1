# file: src/design.cpp
# breaks: the subsets' estimate counting each twice
s/    if (!affords(std::ldexp(1.0, count(s \& on_left()))))/    if (!affords(std::ldexp(1.0, count(s \& on_left()) + 1)))/
