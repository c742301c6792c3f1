# file: src/files.cpp
# breaks: a link's relative target read from the current folder, not the link's
s/        w.target = to.is_absolute() ? to : w.target.parent_path() \/ to;/        w.target = to;/
