# file: src/report.cpp
# breaks: where CR LF stand close together, their CRs kept
s/        w += ~drop >> i \& 1;/        w += 1;/
