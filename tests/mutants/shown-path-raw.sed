# file: src/text.cpp
# breaks: a file name in a message reaches the terminal raw
s/        where = shown_path(file) + /        where = path_text(file) + /
