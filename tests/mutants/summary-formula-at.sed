# file: src/summary.cpp
# breaks: a field that starts with @ taken as a formula
s/std::string("=+-@").find(field\[0\])/std::string("=+-").find(field[0])/
