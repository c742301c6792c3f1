# file: src/design.cpp
# breaks: a component's keys shrunk to determine the whole schema, not the component
s/                found.push_back(shrunk(t, s));/                found.push_back(shrunk(t, every_attribute()));/
