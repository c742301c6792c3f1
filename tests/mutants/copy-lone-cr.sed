# file: src/report.cpp
# breaks: a CR that ends no line dropped from the copy
s/        else if (\*p != .\\n.)$/        else if (false)/
