# file: src/bytes.cpp
# breaks: DEL (0x7F) in a long name not looked for sixteen bytes at a time
s/((x >= 0) \& (x < 0x20)) | (x == 0x7F) |/((x >= 0) \& (x < 0x20)) |/
