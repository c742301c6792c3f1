# file: src/read.cpp
# breaks: a component line holding an arrow shown by its first name only
s/        line += "," + names\[l\];/        break;/
