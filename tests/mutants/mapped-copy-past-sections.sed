# file: src/report.cpp
# breaks: the copy of the sections runs on into the tail, which is copied again as it is read
s/    uintmax_t size = std::min(input_size(), most), from = 0;/    uintmax_t size = input_size(), from = 0;/
