# file: src/trace.cpp
# breaks: an empty file's trace draws empty tableaux
s/    if (sorm == 1) {/    if (false) {/
