# file: src/report.cpp
# breaks: the CR of a CR LF kept by the shuffle where it is the last of eight
s/            if (!(m >> i \& 1))/            if (!(m >> i \& 1) || i == 7)/
