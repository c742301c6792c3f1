# file: src/bytes.cpp
# breaks: an arrow whose - ends one stretch read and whose > begins the next unseen
s/        t.dash = p\[-1\] == '-';/        t.dash = false;/
