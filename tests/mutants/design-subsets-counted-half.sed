# file: src/design.cpp
# breaks: the subsets' estimate counting half of them
s/    if (!affords(std::ldexp(1.0, count(s \& on_left()))))/    if (!affords(std::ldexp(1.0, count(s \& on_left()) - 1)))/
