# file: src/read.cpp
# breaks: long names compared on all but their last byte
s/                       a.size - sizeof a.head);/                       a.size - sizeof a.head - 1);/
