# file: src/bytes.cpp
# breaks: a four-byte character cut by the end of the sixteen-byte stretches looked at from its second byte
s/ : p\[-3\] >= 0xF0 ? p - 3 : p;/ : p;/
