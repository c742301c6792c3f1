# file: src/trace.cpp
# breaks: groups that agree on the right side already listed
/static bool disagree/,/^}/s/return false;/return true;/
