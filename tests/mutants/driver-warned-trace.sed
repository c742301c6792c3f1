# file: src/driver.cpp
# breaks: with -t, a warned run's verdict not shown again beside the output's name
s/    if (!trace || warned > 0)/    if (!trace)/
