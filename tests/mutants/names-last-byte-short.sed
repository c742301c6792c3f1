# file: src/read.cpp
# breaks: short names keyed on all but their last byte
s/    for (size_t i = 0; i < name.size(); i++)$/    for (size_t i = 0; i + 1 < name.size(); i++)/
