# file: src/report.cpp
# breaks: the bytes of 64 after their last CR LF left out
s/        int cr = drop != 0 ? __builtin_ctzll(drop) : 64; \/\/ the run.s end/        int cr = drop != 0 ? __builtin_ctzll(drop) : from;/
