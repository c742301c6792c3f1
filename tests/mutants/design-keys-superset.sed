# file: src/design.cpp
# breaks: a superset of a key of the schema listed as a key
s/        if (!within_some(e.keys, k) \&\& (closed(k) \& all) == all)/        if ((closed(k) \& all) == all)/
