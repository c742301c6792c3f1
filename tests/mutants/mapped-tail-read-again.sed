# file: src/read.cpp
# breaks: the tail read again from the file after its windows
s/        inp.setstate(std::ios::eofbit | std::ios::failbit);$/        (void)0;/
