# file: src/text.cpp
# breaks: the reason a file that is there can't be read lost
s/    return errno == EACCES || errno == EPERM ? ": nincs jogosultság" : "";/    return "";/
