# file: src/design.cpp
# breaks: an attribute on no left side left out of the keys it is in
s/            core |= bit(c);$/            (void)0;/
