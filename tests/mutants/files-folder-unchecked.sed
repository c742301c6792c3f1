# file: src/files.cpp
# breaks: a folder that takes no file said as a write error
s/    if (access(folder.c_str(), W_OK | X_OK) != 0 \&\& (errno == EACCES || errno == EROFS)) {/    if (false) {/
