# file: src/design.cpp
# breaks: an attribute that the others determine taken for one in every key
s/        if ((s \& ~searched) >> c \& 1 \&\& (closed(s \& ~bit(c)) >> c \& 1) == 0)/        if ((s \& ~searched) >> c \& 1)/
