# file: src/read.cpp
# breaks: a line of blanks between commas warned of as a line of blanks
s/    if (k == 0 \&\& trimmed(names\[0\]).empty())/    if (trimmed(names[0]).empty())/
