# file: src/read.cpp
# breaks: the line feeds of runs without a ">" added up past what a byte's place holds
s/            if (++quiet == 63)/            if (++quiet == 64)/
