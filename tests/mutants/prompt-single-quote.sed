# file: src/text.cpp
# breaks: single quotes not taken as quotes on Linux
s/return ch == '"' || ch == '\\'';/return ch == '"';/
