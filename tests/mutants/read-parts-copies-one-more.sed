# file: src/read.cpp
# breaks: a repeated stretch of parts counted one part too many
s/            count += copies - 1;/            count += copies;/
