# file: src/files.cpp
# breaks: /dev/stdout resolved to the file behind it and replaced
s/    return own ? std::stoi(file) : -1;/    return -1;/
