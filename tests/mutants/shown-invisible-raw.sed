# file: src/text.cpp
# breaks: an invisible character in a name shown as itself, nothing to see
s/            text += shown_code(\*v);/            text.append(reinterpret_cast<const char *>(p), n);/
