# file: src/bytes.cpp
# breaks: leads F5 … F7 taken for UTF-8 sixteen bytes at a time
s/(x >= 0xF5)/(x >= 0xF8)/
