# file: src/report.cpp
# breaks: a run between two CR LF copied with the CR before it
s/        w += cr - from;/        w += cr - from + 1;/
