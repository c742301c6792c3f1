# file: src/sheet.cpp
# breaks: a sheet that can't be written whole removes the teacher's own empty folder
s/            if (made)/            if (true)/
