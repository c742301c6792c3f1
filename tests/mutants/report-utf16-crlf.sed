# file: src/input.cpp
# breaks: a UTF-16 file of CR LF lines gets LF before its verdict
s/        last_crlf = i > 0 ? text\[i - 1\] == '\\r' : last_byte == '\\r';/        last_crlf = false;/
