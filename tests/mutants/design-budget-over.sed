# file: src/design.cpp
# breaks: a search past the budget never stopped
s/    return allowance() < 0;/    return false;/
