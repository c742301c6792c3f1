# file: src/files.cpp
# breaks: the output's permission bits not kept
s/    fchmod(fd, mode);/    (void)mode;/
