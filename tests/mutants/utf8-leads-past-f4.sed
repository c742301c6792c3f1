# file: src/text.cpp
# breaks: leads from F8 on taken as UTF-8 where their bits make a character
s/if (n == 0 || p\[0\] > 0xF4 ||/if (n == 0 ||/
