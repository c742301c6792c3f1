# file: src/summary.cpp
# breaks: an empty file's row says nothing of it
s/ + (empty_file() ? "üres fájl" : "")//
