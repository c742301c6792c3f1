# file: src/design.cpp
# breaks: a dependency onto a prime attribute taken as breaking 3NF
s/        if (!third \&\& secondary != 0 \&\& p.second != s)/        if (!third \&\& added != 0 \&\& p.second != s)/
