# file: src/read.cpp
# breaks: a bracket in the last byte of a short name
s/        return std::any_of(text.begin(), text.end(),/        return std::any_of(text.begin(), text.end() - 1,/
