# file: src/text.cpp
# breaks: the last eight bytes of a 32-byte block passed over
s/((words\[0\] | words\[1\] | words\[2\] | words\[3\]) \&/((words[0] | words[1] | words[2]) \&/
