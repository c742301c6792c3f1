# file: src/chase.cpp
# breaks: a group listed only where it differs on the first right-side column
s/            agree = agree \&\& (groups\[g\] \& ~same\[right\[d\]\[i\]\]\[first\]) == 0;/            agree = agree \&\& (i > 0 || (groups[g] \& ~same[right[d][i]][first]) == 0);/
