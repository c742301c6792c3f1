# file: src/trace.cpp
# breaks: the names' tableau of exactly 79 columns numbered
s/    return named > LINE \&\& numbered < named;/    return named >= LINE \&\& numbered < named;/
