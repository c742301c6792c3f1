# file: src/report.cpp
# breaks: the copy of the sections runs on into the tail, which is copied again as it is read
s/    size = ec ? 0 : std::min(size, most);/    size = ec ? 0 : size;/
