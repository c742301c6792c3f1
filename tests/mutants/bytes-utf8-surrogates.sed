# file: src/bytes.cpp
# breaks: a surrogate (ED A0 … ED BF) taken for UTF-8 sixteen bytes at a time
s/((one == -19) \& (x > -97)) |/(x != x) |/
