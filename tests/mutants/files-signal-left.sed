# file: src/files.cpp
# breaks: an interrupted run leaves its new file behind
s/^        unlink(slot);$/        (void)0;/
