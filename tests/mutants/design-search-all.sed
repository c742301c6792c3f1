# file: src/design.cpp
# breaks: the forms searched among attributes on no left side too
s/    Attrs searched = s \& on_left(), core = 0;/    Attrs searched = s, core = 0;/
