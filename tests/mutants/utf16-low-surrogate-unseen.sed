# file: src/bytes.cpp
# breaks: a low surrogate without its high half not looked for in the check of the file
s/((u\[k\] \& mask) == first) ^ ((u\[k + 1\] \& mask) == second)/((u[k] \& mask) == first) \& ((u[k + 1] \& mask) != second)/
s/            if ((half(i) == 0xDC) != due) {/            if (due \&\& half(i) != 0xDC) {/
