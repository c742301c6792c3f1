# file: src/read.cpp
# breaks: the search by halves skips a name
s/            high = mid;/            high = mid > low ? mid - 1 : mid;/
