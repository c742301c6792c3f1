# file: src/bytes.cpp
# breaks: a file whose characters beyond ASCII are all met sixteen bytes at a time taken for Windows-1250
s/    s.multibyte = s.multibyte || any(high);/    s.multibyte = s.multibyte;/
