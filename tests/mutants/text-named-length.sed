# file: src/text.cpp
# breaks: a name cut in a message without its length
s/    return cut ? text + " (" + std::to_string(name.size()) + " bájt)" : text;/    return text;/
