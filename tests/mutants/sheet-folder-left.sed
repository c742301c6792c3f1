# file: src/sheet.cpp
# breaks: a sheet that can't be written whole leaves the folder that the run made
s/            if (made)/            if (false)/
