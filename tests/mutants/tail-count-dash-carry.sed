# file: src/read.cpp
# breaks: an arrow cut between two runs of 64 bytes missed
s/(dashes << 1 | (at.dash ? 1 : 0))/(dashes << 1)/
