# file: src/files.cpp
# breaks: an interrupted run leaves its new file behind
s/^        remove_file(slot);$/        (void)0;/
