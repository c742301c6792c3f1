# file: src/files.cpp
# breaks: the mask of new files left empty after the first
/    mode_t mask = umask(0);/{n;s/    umask(mask);/    (void)0;/}
