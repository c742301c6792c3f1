# file: src/files.cpp
# breaks: the owner given after the mode, which clears the set-id bits
s/    fchmod(fd, old ? st.st_mode \& 07777 : 0666 \& ~mask);/    fchmod(fd, old ? st.st_mode \& 07777 : 0666 \& ~mask);\n    if (old \&\& geteuid() == 0 \&\& fchown(fd, st.st_uid, st.st_gid) != 0) {\n    }/
