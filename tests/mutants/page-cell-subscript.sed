# file: src/html.cpp
# breaks: a cell of a row number on the page without its subscript
s/        s.append("b<sub>").append(symbol).append("<\/sub>");/        s.append("b").append(symbol);/
