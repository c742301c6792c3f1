# file: src/trace.cpp
# breaks: tableaux numbered where the numbers are no narrower than the names
s/    return named > LINE \&\& numbered < named;/    return named > LINE;/
