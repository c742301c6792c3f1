# file: src/read.cpp
# breaks: (equivalent: speed) a part that repeats the one before looked up again
s/        bool again = part.size() == before.size() \&\& part\[0\] == before\[0\] \&\& part == before;/        bool again = false;/
