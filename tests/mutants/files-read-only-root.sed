# file: src/files.cpp
# breaks: a read-only output replaced by root
s/        (exists \&\& (st.permissions() \&/        (false \&\& (st.permissions() \&/
