# file: src/bytes.cpp
# breaks: the line feeds of many stretches without a > overflow their sums
s/if (++quiet == 63)/if (++quiet == 64)/
