# file: src/files.cpp
# breaks: another user's link in a shared sticky folder followed
s/    return !shared || st.st_uid == geteuid() || st.st_uid == folder.st_uid;/    return true;/
