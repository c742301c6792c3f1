# file: src/design.cpp
# breaks: a dependency that needs a left-out attribute joined without what else it needs
s/                add_dependency(next, x | z, w);/                add_dependency(next, x, w);/
