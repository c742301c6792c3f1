# file: src/html.cpp
# breaks: the tableau before a step kept without the last step's changes
s/                    before\[ch.r\]\[ch.c\] = ch.now;/                    before[ch.r][ch.c] = ch.was;/
