# file: src/read.cpp
# breaks: a component line holding an arrow not warned of
s/                    hyphen \&\& name.find("->") != name.npos};/                    false};/
