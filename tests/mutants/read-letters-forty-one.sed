# file: src/read.cpp
# breaks: the textbook hint for forty-one letters
s/    if (count >= 2 \&\& count <= NAME_CUT \&\& all_known(letters_of(name)))/    if (count >= 2 \&\& count <= NAME_CUT + 1 \&\& all_known(letters_of(name)))/
