# file: src/trace.cpp
# breaks: a tableau too wide for the console headed by its names
s/    return named > LINE \&\& numbered < named;/    return false;/
