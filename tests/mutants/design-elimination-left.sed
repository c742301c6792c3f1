# file: src/design.cpp
# breaks: a left-out attribute kept on the left of the dependencies joined through it
s/                out.push_back({x \& ~bit(b), y});/                out.push_back({x, y});/
