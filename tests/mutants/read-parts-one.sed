# file: src/read.cpp
# breaks: a name of one part with a blank beside it taken as parts
s/    return !next_part(name, at).empty() \&\& !next_part(name, at).empty();/    return !next_part(name, at).empty();/
