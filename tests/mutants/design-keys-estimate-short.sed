# file: src/design.cpp
# breaks: the keys' estimate a closure short
s/    if (!affords(count(s)))/    if (!affords(count(s) - 1))/
