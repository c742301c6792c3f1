# file: src/read.cpp
# breaks: schema notation not warned of
s/^    if (holds(name, BRACKETS))$/    if (false)/
