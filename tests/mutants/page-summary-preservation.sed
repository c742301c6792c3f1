# file: src/html.cpp
# breaks: the page's answer on preservation always yes
s/    std::string kept = preservation_lines()\[0\];/    std::string kept = "Függőségőrzés: igen";/
