# file: src/read.cpp
# breaks: a run refused for an unknown name writes the output all the same
s/    read_tail(dep_line(fd_count) + 1, unknown_line == 0 \&\& start_copy());/    read_tail(dep_line(fd_count) + 1, start_copy());/
