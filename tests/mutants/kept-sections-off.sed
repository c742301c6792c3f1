# file: src/mapped.cpp
# breaks: a stretch of the sections mapped at an offset of the input kept whole
s/        m.bytes = kept.bytes + from;/        m.bytes = kept.bytes + from \/ 2;/
