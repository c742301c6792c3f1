# file: src/input.cpp
# breaks: a line cut short keeps or drops its CR by where the cut fell
s/        if (!skipped \&\& !line.empty() \&\& line.back() == '\\r')/        if (!line.empty() \&\& line.back() == '\\r')/
