# file: src/input.cpp
# breaks: the CR of a CR LF line end kept in a line of the sections
s/        if (!skipped \&\& !line.empty() \&\& line.back() == '\\r')/        if (false)/
