# file: src/read.cpp
# breaks: a name of another letter case gets no hint
s/    return letters.empty() ? other_case(name) : letters;/    return letters;/
