# file: src/files.cpp
# breaks: the new file's name without its leading dot
s/    return base.size() + 1 + own.size() <= 255 ? folder \/ ("." + base + own) : folder \/ own;/    return base.size() + 1 + own.size() <= 255 ? folder \/ (base + own) : folder \/ own;/
