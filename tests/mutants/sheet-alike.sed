# file: src/sheet.cpp
# breaks: two exercises that are the same by other names can both be on the sheet
s/            if (std::find(seen.begin(), seen.end(), form) != seen.end())/            if (false)/
