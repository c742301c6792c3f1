# file: src/read.cpp
# breaks: (equivalent: speed) a line of one name copied into it
s/        if (k == 0 \&\& comma == line.size()) {/        if (false) {/
