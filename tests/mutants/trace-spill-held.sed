# file: src/trace.cpp
# breaks: (equivalent: memory) the trace held whole until its end
s/    if (text.size() >= OUT_BLOCK) {/    if (false) {/
