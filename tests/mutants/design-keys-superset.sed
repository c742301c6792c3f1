# file: src/design.cpp
# breaks: a superset of a key of a component listed as a key
s/        if ((reach | core) == s \&\& !within_some(f.keys, x | core))/        if ((reach | core) == s)/
