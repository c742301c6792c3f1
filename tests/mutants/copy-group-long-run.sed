# file: src/report.cpp
# breaks: a run of more than sixteen bytes between two CR LF that stand close to others loses bytes
s/        for (int k = from; k < cr; k += 16)/        for (int k = from; k < cr; k += 32)/
