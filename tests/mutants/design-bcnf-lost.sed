# file: src/design.cpp
# breaks: no dependency said lost
s/            e.bcnf_lost.push_back(i);/            (void)i;/
