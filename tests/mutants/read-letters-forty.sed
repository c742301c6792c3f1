# file: src/read.cpp
# breaks: the textbook hint for forty letters
s/    if (count >= 2 \&\& count <= NAME_CUT \&\& all_known(letters_of(name)))/    if (count >= 2 \&\& count < NAME_CUT \&\& all_known(letters_of(name)))/
