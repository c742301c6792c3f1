# file: src/read.cpp
# breaks: the hyphen of a name in the last column
s/    for (int c = 1; c < oszlm \&\& !hyphen_name; c++)/    for (int c = 1; c < oszlm - 1 \&\& !hyphen_name; c++)/
