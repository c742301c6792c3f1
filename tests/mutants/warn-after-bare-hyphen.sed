# file: src/read.cpp
# breaks: a bare - after the dependency section taken for an arrow
s/            if (q + 1 < end \&\& q\[1\] == '>') {/            if (q + 1 < end) {/
