# file: src/text.cpp
# breaks: every warning shown
s/if (++warnings <= WARNINGS)/if (++warnings > 0)/
