# file: src/text.cpp
# breaks: a lead without its continuation passed over 64 bytes at once
s/(follows ^ wanted)/(follows \& ~wanted)/
