# file: src/read.cpp
# breaks: the line feed found in one block trusted in the next
s/    line_feed = nullptr;/    line_feed = line_feed ? line_feed : nullptr;/
