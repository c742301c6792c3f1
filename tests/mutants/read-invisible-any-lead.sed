# file: src/read.cpp
# breaks: every C2, E2 and EF byte taken as a slip
s/    if (holds(name, BRACKETS) || (holds(name, INVISIBLE_LEADS) \&\& !invisible(name).empty()))/    if (holds(name, BRACKETS) || holds(name, INVISIBLE_LEADS))/
