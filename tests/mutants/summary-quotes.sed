# file: src/summary.cpp
# breaks: a quote in a field not doubled
s/        quoted += ch == '"' ? std::string("\\"\\"") : std::string(1, ch);/        quoted += ch;/
