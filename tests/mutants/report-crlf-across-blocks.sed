# file: src/report.cpp
# breaks: the CR of a CR LF that a block's end cuts kept
s/        if (cr_held \&\& block\[0\] != '\\n')/        if (cr_held)/
