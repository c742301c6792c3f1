# file: src/mapped.cpp
# breaks: a window mapped past the end it is given
s/           map_input(from, static_cast<size_t>(std::min<uintmax_t>(map_window, end - from)), m);/           map_input(from, map_window, m);/
