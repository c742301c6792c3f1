# file: src/read.cpp
# breaks: a semicolon or a blank between two names of a component not warned of
s/        if (parts(names\[l\]).size() > 1)/        if (parts(names[l]).size() > 2)/
