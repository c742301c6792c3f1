# file: src/read.cpp
# breaks: the talán hint misses an attribute that has blanks around it
s/        if (trimmed(attr) != trimmed(name))/        if (attr != trimmed(name))/
