# file: src/report.cpp
# breaks: a UTF-16 file of CR LF lines gets LF before its verdict
s/                crlf = previous == '\\r';/                crlf = false;/
