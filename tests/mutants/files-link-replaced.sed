# file: src/files.cpp
# breaks: a link to the output replaced by a file
s/        w.target = to.is_absolute() ? to : w.target.parent_path() \/ to;/        return true;/
