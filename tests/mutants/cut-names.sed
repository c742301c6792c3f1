# file: src/text.cpp
# breaks: names in messages not cut
s/return decoded(name, NAME_CUT);/return decoded(name, std::string::npos);/
