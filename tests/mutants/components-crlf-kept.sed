# file: src/read.cpp
# breaks: the CR of a component line's CR LF kept in its last name
s/        if (stop == '\\n' \&\& !names\[k\].empty() \&\& names\[k\].back() == '\\r')/        if (false)/
