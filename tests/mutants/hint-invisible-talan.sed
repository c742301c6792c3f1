# file: src/read.cpp
# breaks: the hint for an invisible character where removing it gives an attribute lost
s/    if (!hidden.empty() \&\& column_of(visible(name)) != 0)/    if (false)/
