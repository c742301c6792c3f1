# file: src/trace.cpp
# breaks: a schema in BCNF decomposed all the same
s/    if (!e.bcnf_due)$/    if (false)/
