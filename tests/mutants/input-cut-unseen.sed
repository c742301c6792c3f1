# file: src/input.cpp
# breaks: a file that ends before the size it had when opened read as whole
s/    broken = got < want;/    broken = false;/
