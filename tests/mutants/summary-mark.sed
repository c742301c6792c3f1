# file: src/summary.cpp
# breaks: the table without UTF-8's mark in a file
s/    std::string text = on_console(true) ? "" : "\\xEF\\xBB\\xBF";/    std::string text;/
