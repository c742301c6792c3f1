# file: src/bytes.cpp
# breaks: a lead C0 or C1 (an overlong two-byte form) taken for UTF-8 sixteen bytes at a time
s/Hits never = ((x \& -2) == -64) | /Hits never = /
