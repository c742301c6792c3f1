# file: src/read.cpp
# breaks: empty parts between separators kept
0,/    while (at < name.size() \&\& SEPARATORS/s//    while (false \&\& SEPARATORS/
