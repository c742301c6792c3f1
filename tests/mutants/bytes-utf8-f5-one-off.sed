# file: src/bytes.cpp
# breaks: the lead F5 taken for UTF-8 sixteen bytes at a time
s/((x ^ -128) > 0x74)/((x ^ -128) > 0x75)/
