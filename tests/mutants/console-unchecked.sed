# file: src/text.cpp
# breaks: a failed write to standard output reported as success
s/    if (!std::cout.fail())/    if (true)/
