# file: src/closure.cpp
# breaks: every dependency's Z grown from the first one's left side
s/        Attrs z = sides.lhs\[d\];/        Attrs z = sides.lhs[0];/
