# file: src/bytes.cpp
# breaks: the line feeds of many stretches summed too late, past what a byte holds
s/if (++stretches == 63)/if (++stretches == 64)/
