# file: src/report.cpp
# breaks: a copy refused by a read error leaves its new file behind
s/        drop_whole(whole);/        (void)whole;/
