# file: src/summary.cpp
# breaks: a file's name in the table with its control characters as they are
s/        put_text(std::cout, summary_line(file, shown_path(file), refused));/        put_text(std::cout, summary_line(file, path_text(file), refused));/
