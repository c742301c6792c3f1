# file: src/read.cpp
# breaks: the byte A0 inside a UTF-8 letter taken as a no-break space
s/    return name\[i\] == '\\xA0' \&\& !utf8_input() ? /    return name[i] == '\\xA0' ? /
