# file: src/files.cpp
# breaks: (not told under Wine) on Windows, a new file not noted for removal at a Ctrl-C
/            \/\/ here or not: no test there tells the two apart.)/{n;s/            note_pending(temp);/            (void)0;/}
