# file: src/text.cpp
# breaks: a character cut by a block boundary taken as invalid
s/if (!last \&\& end - p < 4)$/if (false)/
