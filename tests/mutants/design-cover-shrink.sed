# file: src/design.cpp
# breaks: a left side of the cover never shrunk
s/            if ((x >> c \& 1) != 0 \&\& (closed(x \& ~bit(c)) >> a \& 1) != 0)/            if ((x >> c \& 1) != 0 \&\& (closed(x \& ~bit(c)) >> a \& 1) != 0 \&\& false)/
