# file: src/read.cpp
# breaks: an invisible character in a name not warned of
s/        return quoted + "ben láthatatlan karakter áll (" + hidden + ")";/        return "";/
