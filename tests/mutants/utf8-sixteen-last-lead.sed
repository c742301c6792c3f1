# file: src/text.cpp
# breaks: a character cut by a stretch's end passed over with it, its continuation taken alone
s/    return static_cast<size_t>(16 - cut);/    return static_cast<size_t>(16);/
