# file: src/read.cpp
# breaks: the lanes of the look's hash not kept from one stretch of a name to the next
s/    std::memcpy(look.lane, lane, sizeof lane);/    (void)0;/
