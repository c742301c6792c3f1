# file: src/read.cpp
# breaks: a name that runs through several windows copied from the last of them
s/    if (at != from \&\& (unmap_input(m), !map_input(from, static_cast<size_t>(n), m)))/    if (false)/
