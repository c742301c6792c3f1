# file: src/read.cpp
# breaks: a later column of the same name takes the slot
s/        if (columns\[i\] == 0)$/        if (true)/
