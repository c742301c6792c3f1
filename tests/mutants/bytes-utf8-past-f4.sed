# file: src/bytes.cpp
# breaks: leads F5 … F7 taken for UTF-8 sixteen bytes at a time
s/((x ^ -128) > 0x74)/((x ^ -128) > 0x77)/
