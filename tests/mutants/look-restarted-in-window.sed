# file: src/read.cpp
# breaks: the look at a long name begun again at each window, over bytes already hashed
s/            p = look_over(look, m.bytes + (next - at), end, true);/            p = look_over(look, m.bytes, end, true);/
