# file: src/design.cpp
# breaks: one part of the exam free to spend the whole budget, leaving nothing to those after it
s/    return (EXAM_LOOKS - part_began) \/ 2 - (spent() - part_began);/    return EXAM_LOOKS - spent();/
