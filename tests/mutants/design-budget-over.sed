# file: src/design.cpp
# breaks: a search past the budget never stopped
s/    return spent() > EXAM_LOOKS;/    return false;/
