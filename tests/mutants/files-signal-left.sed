# file: src/files.cpp
# breaks: an interrupted run leaves its new file behind
s/^        unlink(pending);$/        (void)0;/
