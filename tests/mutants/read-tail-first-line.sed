# file: src/read.cpp
# breaks: the lines after the dependencies numbered from one too far
s/    watch_tail(dep_line(fd_count) + 1);/    watch_tail(dep_line(fd_count) + 2);/
