# file: src/read.cpp
# breaks: the second of the bytes looked for passed over where 64 bytes are looked at at once (a line feed after a long name, the arrow after a long left side)
s/            hit |= (x == ua) | (x == ub);/            hit |= x == ua;/
