# file: src/driver.cpp
# breaks: the summary taken with -t
s/    if (summary \&\& (trace || page)) {/    if (summary \&\& page) {/
