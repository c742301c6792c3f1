# file: src/design.cpp
# breaks: the witness's attribute the last of those that break the form, not the first
s/        f.y = bit(first_column(secondary));/        f.y = bit(63 - __builtin_clzll(secondary));/
