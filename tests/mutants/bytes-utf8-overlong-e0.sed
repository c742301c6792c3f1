# file: src/bytes.cpp
# breaks: an overlong three-byte form (E0 80 … E0 9F) taken for UTF-8 sixteen bytes at a time
s/ | ((one == -32) \& (x < -96))//
