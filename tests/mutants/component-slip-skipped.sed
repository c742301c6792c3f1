# file: src/read.cpp
# breaks: a name's slip not warned of, its look taken for plain
s/        slip = taken\[l\].plain ? "" : name_slip(names\[l\]);/        slip = "";/
