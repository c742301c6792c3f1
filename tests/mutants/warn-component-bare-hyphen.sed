# file: src/read.cpp
# breaks: a component with a bare - warned of as a dependency
s/                    name.find("->") != name.npos};/                    name.find('-') != name.npos};/
