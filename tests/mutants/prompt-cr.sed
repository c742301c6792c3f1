# file: src/text.cpp
# breaks: a CR around an answer kept in the name
s/ch == '\\n' || ch == '\\r' ||/ch == '\\n' ||/
