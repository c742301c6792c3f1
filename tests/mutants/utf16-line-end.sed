# file: src/report.cpp
# breaks: a UTF-16 input ending in CR LF answered with LF
s/crlf = bytes.compare(i - 4, 2, cr) == 0;/crlf = false;/
