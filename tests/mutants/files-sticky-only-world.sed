# file: src/files.cpp
# breaks: a link in a sticky folder that only its group may write judged as in a shared one
s/    bool shared = (folder.st_mode \& S_ISVTX) != 0 \&\& (folder.st_mode \& S_IWOTH) != 0;/    bool shared = (folder.st_mode \& S_ISVTX) != 0;/
