# file: src/report.cpp
# breaks: a CR at the last of 64 bytes kept where the line feed after it begins the next 64
s/ | uint64_t(p\[64\] == .\\n.) << 63);/);/
