# file: src/chase.cpp
# breaks: the agreeing groups left in the order of their splitting, not of their first rows
s/^    std::sort(groups, groups + n,$/    std::sort(groups, groups,/
