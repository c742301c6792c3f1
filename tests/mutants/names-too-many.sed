# file: src/driver.cpp
# breaks: a shell's three names taken, the third ignored
s/    if (!summary \&\& names_given > 2) {/    if (!summary \&\& names_given > 3) {/
