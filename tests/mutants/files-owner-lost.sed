# file: src/files.cpp
# breaks: a file replaced by root becomes root's
s/    if (old \&\& geteuid() == 0 \&\& fchown(fd, st.st_uid, st.st_gid) != 0) {/    if (false) {/
