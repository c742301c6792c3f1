# file: src/read.cpp
# breaks: every slip of a dependency line warned of, not the first only
/figyelmeztet(inp_name, dep_line(fd_count), slip);/{n;s/warned_line = dep_line(fd_count);/;/}
