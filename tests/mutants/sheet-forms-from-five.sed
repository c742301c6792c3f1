# file: src/sheet.cpp
# breaks: a sheet of four exercises need not show every kind of form
s/n >= 4 \&\& i < 3/n > 4 \&\& i < 3/
