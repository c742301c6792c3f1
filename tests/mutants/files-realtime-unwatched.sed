# file: src/files.cpp
# breaks: the last real-time signal leaves the new file behind
s/    for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++)/    for (int sig = SIGRTMIN; sig < SIGRTMAX; sig++)/
