# file: src/design.cpp
# breaks: an attribute that the others determine taken for one in every key
s/        if ((closed(all \& ~bit(c)) >> c \& 1) == 0)/        if ((closed(all \& ~bit(c)) >> c \& 1) == 0 || (lefts >> c \& 1) == 0)/
