# file: src/sheet.cpp
# breaks: a sheet that can't be written whole leaves the files written before the failure
s/                fs::remove(p, ec);/                continue;/
