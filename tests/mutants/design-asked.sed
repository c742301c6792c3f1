# file: src/design.cpp
# breaks: a suggestion offered for a decomposition lossless, preserving and in 3NF
s/    e.asked = every || verdict != 1 || !e.kept ||/    e.asked = true || !e.kept ||/
