# file: src/read.cpp
# breaks: the lines after the dependencies left out of the output
s/^    if (copy)$/    if (false)/
