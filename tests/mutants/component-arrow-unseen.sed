# file: src/read.cpp
# breaks: a component line holding an arrow not warned of
s/                    holds.hyphen \&\& name.find("->") != name.npos};/                    false};/
