# file: src/read.cpp
# breaks: a component with a bare - warned of as a dependency
s/                    hyphen \&\& name.find("->") != name.npos};/                    hyphen};/
