# file: src/text.cpp
# breaks: a continuation byte alone among a stretch of two- and three-byte characters taken as UTF-8
s/    if ((kinds.follows | leads) != kinds.high || kinds.follows != wanted)/    if ((kinds.follows | leads) != kinds.high)/
