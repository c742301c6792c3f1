# file: src/read.cpp
# breaks: the talán hint never looks at the last attribute
/for (int c = 1; c < oszlm; c++)$/{N;s/for (int c = 1; c < oszlm; c++)\n        if (trimmed/for (int c = 1; c < oszlm - 1; c++)\n        if (trimmed/}
