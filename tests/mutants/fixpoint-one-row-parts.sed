# file: src/chase.cpp
# breaks: one-row parts kept while splitting
s/if ((part \& (part - 1)) != 0)/if (part != 0)/
