# file: src/design.cpp
# breaks: a part that spends exactly what it may stopped
s/    return allowance() < 0;/    return allowance() <= 0;/
