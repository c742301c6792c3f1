# file: src/text.cpp
# breaks: a CR kept in a quoted answer without its closing quote
s/            if (pending\[end\] == .\\n. || pending\[end\] == .\\r.)/            if (pending[end] == '\\n')/
