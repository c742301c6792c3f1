# file: src/trace.cpp
# breaks: the pairs of a change line separated by ; 
s/line += (p > 0 ? ", " : "")/line += (p > 0 ? "; " : "")/
