# file: src/bytes.cpp
# breaks: the line of an arrow in 64 bytes that hold line feeds before it
s/= t.line + ones(feeds \& ((rest \& (0 - rest)) - 1));/= t.line;/
