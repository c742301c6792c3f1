# file: src/read.cpp
# breaks: a component with a bare - warned of as a dependency
s/                    holds.hyphen \&\& name.find("->") != name.npos};/                    holds.hyphen};/
