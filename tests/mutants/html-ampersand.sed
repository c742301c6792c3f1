# file: src/html.cpp
# breaks: & not escaped on the page
s/        const char \*ref = text\[at\] == '&'   ? "&amp;"/        const char *ref = text[at] == '\&'   ? nullptr/
