# file: src/read.cpp
# breaks: a schema's notation warned of as a bracket in a name
s/    notation_names\[r\] = without_notation(line);/    notation_names[r].clear();/
