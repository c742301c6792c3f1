# file: src/trace.cpp
# breaks: the lines of the columns and the rows broken inside an entry
s/            return true;$/            return false;/
