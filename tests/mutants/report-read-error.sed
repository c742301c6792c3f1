# file: src/report.cpp
# breaks: a file cut while it is copied reported as copied
s/    if (input_failed()) {/    if (false) {/
