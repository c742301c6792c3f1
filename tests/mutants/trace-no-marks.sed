# file: src/trace.cpp
# breaks: the changed cells of a step not marked
s/            draw(ch.r, ch.c, ch.now, true);/            draw(ch.r, ch.c, ch.now, false);/
