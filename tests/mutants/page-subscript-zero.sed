# file: src/html.cpp
# breaks: the digit 0 of a row's number not a subscript
s/        s += ch >= '0' \&\& ch <= '9' ? SUBSCRIPTS\[ch - '0'\] : shown(std::string(1, ch));/        s += ch >= '1' \&\& ch <= '9' ? SUBSCRIPTS[ch - '0'] : shown(std::string(1, ch));/
