# file: src/html.cpp
# breaks: a row that the step changed written as the tableau before it wrote it
s/            if (row \&\& !changed) {/            if (row) {/
