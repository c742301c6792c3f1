# file: src/bytes.cpp
# breaks: (equivalent: speed) UTF-16 checked a unit at a time
s/            for (; i + 66 <= n; i += 64) {/            for (; false;) {/
