# file: src/design.cpp
# breaks: the search of keys stops a key early
s/            if (found.size() == KEYS_FOUND) {/            if (found.size() == KEYS_FOUND - 1) {/
