# file: src/report.cpp
# breaks: the output file's text and binary modes swapped (LF for CR LF on Windows)
s/input_utf16 ? std::ios::binary | std::ios::out : std::ios::out,/input_utf16 ? std::ios::out : std::ios::binary | std::ios::out,/
