# file: src/design.cpp
# breaks: a small component after a large one left without its answer
s/    bool few = f.span <= FEW;/    bool few = false;/
