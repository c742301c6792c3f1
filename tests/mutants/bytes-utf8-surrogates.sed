# file: src/bytes.cpp
# breaks: a surrogate (ED A0 … ED BF) taken for UTF-8 sixteen bytes at a time
s/((one == 0xED) \& (x >= 0xA0)) |/(x != x) |/
