# file: src/read.cpp
# breaks: empty parts between separators kept
0,/    while (i < name.size() \&\& SEPARATORS/s//    while (false \&\& SEPARATORS/
