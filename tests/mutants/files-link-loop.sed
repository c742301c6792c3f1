# file: src/files.cpp
# breaks: a loop of links followed for ever
s/        if (links == 40) {/        if (links == -1) {/
