# file: src/read.cpp
# breaks: a byte above 0x7F in the last sixteen of 64 taken as ASCII
s/        all |= x\[0\] | x\[1\] | x\[2\] | x\[3\];/        all |= x[0] | x[1] | x[2];/
