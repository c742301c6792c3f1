# file: src/read.cpp
# breaks: a dependency line's names never looked at inside for control characters, brackets or invisible ones
s/        plain_line = !unusual(str.data(), str.size());/        plain_line = true;/
