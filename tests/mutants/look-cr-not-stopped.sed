# file: src/read.cpp
# breaks: the look goes on over a CR, which the name may drop as the CR of its CR LF
s/            stop |= (x\[k\] == ',') | (x\[k\] == '\\n') | (x\[k\] == '\\r');/            stop |= (x[k] == ',') | (x[k] == '\\n');/
