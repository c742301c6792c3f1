# file: src/html.cpp
# breaks: the columns of steps after the drawn ones widening the parts
s/    for (size_t k = 0; k < steps.size() \&\& k < DRAWN_STEPS; k++) {/    for (size_t k = 0; k < steps.size(); k++) {/
