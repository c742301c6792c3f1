# file: src/read.cpp
# breaks: a name repeated in a component listed twice
s/        if (tabla\[r\]\[c\] != "0")/        if (true)/
