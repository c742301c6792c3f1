# file: src/mapped.cpp
# breaks: a stretch that starts inside a page read from the page's start
s/    m.bytes = static_cast<const char \*>(view) + (from - start);/    m.bytes = static_cast<const char *>(view);/
