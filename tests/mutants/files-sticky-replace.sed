# file: src/files.cpp
# breaks: another user's file in a sticky folder written whole, then refused by the rename
s/        (dir.st_mode \& S_ISVTX) != 0 \&\& geteuid() != 0 \&\& geteuid() != file.st_uid \&\&/        false \&\&/
