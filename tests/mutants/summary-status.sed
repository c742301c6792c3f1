# file: src/summary.cpp
# breaks: a table with a refused file ends with status 0
s/    return console_written() \&\& !refused ? 0 : 1;/    return console_written() ? 0 : 1;/
