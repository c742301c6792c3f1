# file: src/closure.cpp
# breaks: a component looked at once only, however x grows
s/            if ((x \& parts\[r\]) == taken\[r\])/            if (taken[r] != ~Attrs(0))/
