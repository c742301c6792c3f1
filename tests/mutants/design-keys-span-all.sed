# file: src/design.cpp
# breaks: the keys' span counting attributes on no left side
s/    e.key_span = count(all \& on_left());/    e.key_span = count(all);/
