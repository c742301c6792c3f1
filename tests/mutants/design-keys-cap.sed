# file: src/design.cpp
# breaks: the search of keys stops a key early
s/            stopped = found.size() == KEYS_FOUND;/            stopped = found.size() == KEYS_FOUND - 1;/
