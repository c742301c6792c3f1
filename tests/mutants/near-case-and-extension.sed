# file: src/read.cpp
# breaks: a letter-case difference and an added extension together not close
s/    if (with_extension(a.folded, fb))/    if (false)/
