# file: src/files.cpp
# breaks: an input that standard output writes read as it is written
s/    return fstat(STDOUT_FILENO, \&out) == 0 \&\& S_ISREG(out.st_mode) \&\&/    return false \&\&/
