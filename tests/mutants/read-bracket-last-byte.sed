# file: src/read.cpp
# breaks: a bracket in the last byte of a long name
s/        if (std::memchr(text.data(), \*b, text.size()) != nullptr)/        if (std::memchr(text.data(), *b, text.size() - 1) != nullptr)/
