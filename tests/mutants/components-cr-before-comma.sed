# file: src/read.cpp
# breaks: a CR before a comma dropped as if it ended the line
s/        if (stop == '\\n' \&\& !names\[k\].empty() \&\& names\[k\].back() == '\\r')/        if (stop != EOF \&\& !names[k].empty() \&\& names[k].back() == '\\r')/
