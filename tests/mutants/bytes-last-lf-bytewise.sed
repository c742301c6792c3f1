# file: src/bytes.cpp
# breaks: (equivalent: speed) the last line feed looked for a byte at a time
s/    for (; i >= 8; i -= 8) {/    for (; false;) {/
