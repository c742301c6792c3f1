# file: src/text.cpp
# breaks: a three-byte character cut after its second byte by the end of 64-byte stretches passed over
s/    return p\[-1\] >= 0xC0 ? p - 1 : p\[-2\] >= 0xE0 ? p - 2 : p;/    return p[-1] >= 0xC0 ? p - 1 : p;/
