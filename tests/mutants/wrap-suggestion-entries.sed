# file: src/trace.cpp
# breaks: the suggestion's entries broken inside
s/"Minimális fedés:", "Javaslat ", "BCNF-eredmény:"/"Minimális fedés:", "BCNF-eredmény:"/
