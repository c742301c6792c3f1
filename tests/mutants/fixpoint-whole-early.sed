# file: src/chase.cpp
# breaks: a dependency taken as joined whole as soon as one class holds more than half the rows
s/^        if (all == (((1u << sorm) - 1) \& ~1u))$/        if (2 * __builtin_popcount(all) > sorm - 1)/
