# file: src/design.cpp
# breaks: the keys' estimate a closure more
s/    if (!affords(count(s)))/    if (!affords(count(s) + 1))/
