# file: src/html.cpp
# breaks: a page name linked through two links to an output not made yet taken for a free name
s/    std::filesystem::path whole = std::filesystem::absolute(name, ec);/    std::filesystem::path whole = name;/
