# file: src/files.cpp
# breaks: SIGUSR1 leaves the new file behind
s/SIGUSR1, SIGUSR2,/SIGUSR2,/
