# file: src/design.cpp
# breaks: a part split on the last left side of its cover that breaks BCNF, not its first
s/        if (breaks_bcnf(d.first, s) \&\& (x == 0 || before(d.first, x)))/        if (breaks_bcnf(d.first, s))/
