# file: src/read.cpp
# breaks: a component with a bare - warned of as a dependency
/static void warn_component/,/^}/s/str.find("->")/str.find('-')/
