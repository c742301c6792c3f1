# file: src/read.cpp
# breaks: the parts after a repeated stretch read from its last part, not after it
s/            at = from + copies \* period;/            at = from + (copies - 1) * period;/
