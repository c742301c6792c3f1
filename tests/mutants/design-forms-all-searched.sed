# file: src/design.cpp
# breaks: attributes on no left side searched for a form's witness
s/    Attrs searched = s \& on_left();/    Attrs searched = s;/
