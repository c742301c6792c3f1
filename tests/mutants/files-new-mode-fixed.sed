# file: src/files.cpp
# breaks: a new file's bits fixed, not the mask's
s/    fchmod(fd, old ? st.st_mode \& 07777 : 0666 \& ~mask);/    fchmod(fd, old ? st.st_mode \& 07777 : 0644);/
