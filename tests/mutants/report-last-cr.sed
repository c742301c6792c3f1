# file: src/report.cpp
# breaks: a CR that ends the file dropped from the copy
s/^    if (cr_held)$/    if (false)/
