# file: src/bytes.cpp
# breaks: a line feed among stretches without a > does not start a line without an arrow
s/        t.fresh = t.fresh || any(fed);/        t.fresh = t.fresh;/
