# file: src/driver.cpp
# breaks: a warned run's result line on a terminal says nothing of the warnings
s/    if (warned > 0)$/    if (false)/
