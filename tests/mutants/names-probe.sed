# file: src/read.cpp
# breaks: a name whose slot is taken looks no further
s/while (columns\[i\] != 0 \&\& !same_name(tabla\[0\]\[columns\[i\]\], name))/if (columns[i] != 0 \&\& !same_name(tabla[0][columns[i]], name))/
