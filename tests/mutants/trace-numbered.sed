# file: src/trace.cpp
# breaks: a tableau too wide for the console headed by its names
s/    return wide > LINE;/    return false;/
