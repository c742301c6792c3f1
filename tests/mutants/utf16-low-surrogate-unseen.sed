# file: src/bytes.cpp
# breaks: a low surrogate without its high half not looked for eight units at a time
s/(load_units(p + i, big) \& 0xF800) == 0xD800/(load_units(p + i, big) \& 0xFC00) == 0xD800/
