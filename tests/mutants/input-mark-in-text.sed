# file: src/input.cpp
# breaks: the page shows the byte-order mark of a UTF-8 input
s/raw_bytes(mark, input_bom ? 3 : input_utf16 ? 2 : 0);/raw_bytes(mark, input_utf16 ? 2 : 0);/
