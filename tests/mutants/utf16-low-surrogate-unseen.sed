# file: src/bytes.cpp
# breaks: a low surrogate without its high half not looked for in the check of the file
s/\& 0xF8) == 0xD8)/\& 0xFC) == 0xD8)/
