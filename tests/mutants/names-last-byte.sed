# file: src/read.cpp
# breaks: names compared on all but their last byte
s/return std::memcmp(a.data(), name.data(), name.size());/return std::memcmp(a.data(), name.data(), name.size() > 0 ? name.size() - 1 : 0);/
