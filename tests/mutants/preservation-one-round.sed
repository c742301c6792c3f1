# file: src/closure.cpp
# breaks: the components gone through once, not until Z stops growing
s/for (Attrs before = 0; before != x;) {/for (Attrs before = 0; before == 0;) {/
