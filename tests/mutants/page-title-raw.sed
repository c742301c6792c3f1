# file: src/html.cpp
# breaks: the page's title and heading not escaped
s/    std::string shown = escaped(title);/    std::string shown = title;/
