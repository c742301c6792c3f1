# file: src/read.cpp
# breaks: an arrow cut by a block boundary missed after the dependency section
s/        if (at.dash \&\& block\[0\] == .>.)$/        if (false)/
