# file: src/read.cpp
# breaks: a name of blanks called one with blanks at its ends
s/if (trimmed(name).empty())$/if (false)/
