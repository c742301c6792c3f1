# file: src/read.cpp
# breaks: close file names not closest first
s/    std::sort(near.begin(), near.end());/    std::reverse(near.begin(), near.end());/
