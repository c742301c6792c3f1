# file: src/design.cpp
# breaks: a superkey found from a key and a dependency listed unshrunk
s/                found.push_back(shrunk(t, s));/                found.push_back(t);/
