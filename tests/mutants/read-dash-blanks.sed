# file: src/read.cpp
# breaks: a dash, blanks and > taken for a component
s/            while (end < str.size() \&\& blank(str\[end\]))/            while (false)/
