# file: src/read.cpp
# breaks: a bare - after the dependency section taken for an arrow
/static void warn_after/,/^}/s/str.find("->")/str.find('-')/
