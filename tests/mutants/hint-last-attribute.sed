# file: src/read.cpp
# breaks: the talán hint never looks at the last attribute
/    for (int c = 1; c < oszlm; c++) {$/{N;N;s/    for (int c = 1; c < oszlm; c++) {\n\(        const std::string \&attr = tabla\[0\]\[c\];\n        if (trimmed(attr) != trimmed(name))\)/    for (int c = 1; c < oszlm - 1; c++) {\n\1/}
