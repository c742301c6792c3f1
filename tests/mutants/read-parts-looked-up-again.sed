# file: src/read.cpp
# breaks: (equivalent: speed) a part that repeats the one before looked up again
s/        bool again = part == before;/        bool again = false;/
