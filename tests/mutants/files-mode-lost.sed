# file: src/files.cpp
# breaks: the output's permission bits not kept
s/    fchmod(fd, old ? st.st_mode \& 07777 : 0666 \& ~mask);/    fchmod(fd, 0666 \& ~mask);/
