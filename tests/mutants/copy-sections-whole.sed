# file: src/report.cpp
# breaks: the whole input copied before the rest is copied again as it is read
s/    uintmax_t sections = inp.eof() ? UINTMAX_MAX : static_cast<uintmax_t>(inp.tellg());/    uintmax_t sections = UINTMAX_MAX;/
