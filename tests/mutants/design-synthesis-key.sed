# file: src/design.cpp
# breaks: the key never added to a synthesis whose components hold none
s/        parts.push_back(e.keys\[0\]);/        (void)0;/
