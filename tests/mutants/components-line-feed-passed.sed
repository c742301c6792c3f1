# file: src/read.cpp
# breaks: a line feed already passed taken for the next line's end
s/    if (line_feed == nullptr || line_feed < p) {/    if (line_feed == nullptr) {/
