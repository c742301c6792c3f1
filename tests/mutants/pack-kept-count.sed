# file: src/report.cpp
# breaks: the bytes that the shuffle keeps of eight counted as one fewer for any dropped
s/        w += PACKS.kept\[m\];/        w += 8 - (m != 0);/
