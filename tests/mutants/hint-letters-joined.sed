# file: src/read.cpp
# breaks: textbook notation on a side (ABC for A,B,C) not hinted
s/    if (count >= 2 \&\& count <= NAME_CUT \&\& all_known(letters_of(name)))/    if (false)/
