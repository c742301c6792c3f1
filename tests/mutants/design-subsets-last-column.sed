# file: src/design.cpp
# breaks: subsets that never hold column 50
s/        for (int c = 1; c < COLS; c++)/        for (int c = 1; c < COLS - 1; c++)/
