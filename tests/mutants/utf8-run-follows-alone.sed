# file: src/text.cpp
# breaks: a continuation byte alone passed over 64 bytes at once
s/(follows ^ wanted)/(~follows \& wanted)/
