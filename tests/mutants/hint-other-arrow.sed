# file: src/read.cpp
# breaks: the echo's => taken for a component line
s/    {"=>", "=>", "=>"},//
