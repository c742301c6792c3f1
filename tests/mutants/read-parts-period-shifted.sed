# file: src/read.cpp
# breaks: (equivalent) a stretch taken as repeated one byte off
s/               name\[from + run\] == name\[from + run - period\])/               name[from + run] == name[from + run - period + 1])/
