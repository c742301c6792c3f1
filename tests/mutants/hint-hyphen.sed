# file: src/read.cpp
# breaks: the hint for a hyphenated name lost
s/if (at_arrow \&\& hyphen_name)/if (false)/
