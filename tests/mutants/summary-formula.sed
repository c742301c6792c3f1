# file: src/summary.cpp
# breaks: a file name that starts with = taken by a spreadsheet for a formula
s/std::string("=+-@")/std::string("+-@")/
