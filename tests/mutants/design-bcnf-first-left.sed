# file: src/design.cpp
# breaks: the schema split on its last left side that breaks BCNF, not its first
s/        if (breaks_bcnf(x, all) \&\& (first == 0 || before(x, first)))/        if (breaks_bcnf(x, all))/
