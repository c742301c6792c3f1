# file: src/summary.cpp
# breaks: the lines after the sections of a file not looked over
s/        finish_input();/        (void)0;/
