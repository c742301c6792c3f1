# file: src/text.cpp
# breaks: the code page's holes shown as U+0000 instead of \xNN
s/ch >= 0x80 \&\& !utf8() \&\& CP1250\[ch - 0x80\] != 0)/ch >= 0x80 \&\& !utf8())/
