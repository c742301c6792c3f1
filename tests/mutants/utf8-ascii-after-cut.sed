# file: src/text.cpp
# breaks: a character cut by a block's end, the next block ASCII alone, taken as whole
s/    if (!settled \&\& cut_size > 0)/    if (false)/
