# file: src/files.cpp
# breaks: the output replaced before its page is whole
s/^    held = true;$/    held = false;/
