# file: src/summary.cpp
# breaks: the table without UTF-8's mark in a file
s/    return std::string(console ? "" : "\\xEF\\xBB\\xBF") +/    return std::string("") +/
