# file: src/html.cpp
# breaks: every column any step changes widened at once
s/            most = std::max(most, widened\[k\] + (stepped\[k\] >> c \& 1 ? wider : 0));/            most += stepped[k] >> c \& 1 ? wider : 0;/
