# file: src/read.cpp
# breaks: a name that ends the file where a window ends followed past the file's end
s/        if (stop != EOF || at + m.size == size)/        if (stop != EOF)/
