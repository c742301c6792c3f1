# file: src/design.cpp
# breaks: a superkey's dependency taken as breaking BCNF
s/        if (!bcnf \&\& added != 0 \&\& p.second != s)/        if (!bcnf \&\& added != 0)/
