# file: src/chase.cpp
# breaks: a dependency's classes joined before the last one, and not yet spread, forgotten
s/^        grown\[d\] |= all;$/        grown[d] = all;/
