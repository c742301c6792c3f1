# file: src/trace.cpp
# breaks: the tableau drawn after the sixty-first step too
s/        if (k >= DRAWN_STEPS) {/        if (k > DRAWN_STEPS) {/
