# file: src/chase.cpp
# breaks: only the largest old class looked at
s/if (k == largest)$/if (k != largest)/
