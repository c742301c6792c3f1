# file: src/driver.cpp
# breaks: the rest of a refused answer's line answers the next prompt
s/^            drop_line();$/            (void)0;/
