# file: src/read.cpp
# breaks: an arrow cut by a block boundary missed after the dependency section
s/arrow = arrow || (dash \&\& \*p == .>.);/arrow = arrow;/
