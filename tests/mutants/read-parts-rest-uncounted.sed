# file: src/read.cpp
# breaks: the parts a hint leaves out are not counted
s/    if (count > PARTS_SHOWN)/    if (false)/
