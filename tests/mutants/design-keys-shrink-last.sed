# file: src/design.cpp
# breaks: a key not shrunk at its last column
s/^        if ((k >> c \& 1) != 0 \&\& (closed(k \& ~bit(c)) \& within) == within)$/        if (c + 1 < oszlm \&\& (k >> c \& 1) != 0 \&\& (closed(k \& ~bit(c)) \& within) == within)/
