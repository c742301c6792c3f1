# file: src/html.cpp
# breaks: the page written over the input where .html added once names it
s/    while (taken(name))/    if (taken(name))/
