# file: src/design.cpp
# breaks: the search of keys stops a key early
s/            e.keys_stopped = found.size() == KEYS_FOUND;/            e.keys_stopped = found.size() == KEYS_FOUND - 1;/
