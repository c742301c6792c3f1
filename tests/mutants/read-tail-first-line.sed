# file: src/read.cpp
# breaks: the lines after the dependencies numbered from one too far
s/    at.line = dep_line(fd_count) + 1;/    at.line = dep_line(fd_count) + 2;/
