# file: src/trace.cpp
# breaks: a line written anew only from its own changed cells, whatever the widths did
s/        int from = std::min(row_stale\[r\], resized);/        int from = row_stale[r];/
