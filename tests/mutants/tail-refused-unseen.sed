# file: src/read.cpp
# breaks: the lines after the dependencies of a refused run not looked over
s/    if (unknown_line != 0 || input_utf16)/    if (input_utf16)/
