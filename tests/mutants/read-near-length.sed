# file: src/read.cpp
# breaks: a file name two characters shorter than the typed one not offered
s/    if (pb.size() + 2 < a.plain.size() || a.plain.size() + 2 < pb.size())/    if (pb.size() + 1 < a.plain.size() || a.plain.size() + 2 < pb.size())/
