# file: src/trace.cpp
# breaks: the mark left out of the widest tableau
s/    size_t cell = 1 + std::to_string(std::max(sorm - 1, 1)).size() + 1;/    size_t cell = 1 + std::to_string(std::max(sorm - 1, 1)).size();/
