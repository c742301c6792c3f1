# file: src/read.cpp
# breaks: a semicolon or a blank between two names of a component not warned of
s/        if (has_parts(names\[l\]))/        if (false)/
