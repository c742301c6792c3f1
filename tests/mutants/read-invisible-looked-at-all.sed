# file: src/read.cpp
# breaks: (equivalent: speed) a name without a lead of an invisible character gone through
s/    if (!holds(name, INVISIBLE_LEADS))$/    if (false)/
