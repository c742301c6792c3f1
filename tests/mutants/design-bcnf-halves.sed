# file: src/design.cpp
# breaks: the two parts of a split in the other order
s/        BcnfStep step = {s, x, reach \& ~x, reach, x | (s \& ~reach)};/        BcnfStep step = {s, x, reach \& ~x, x | (s \& ~reach), reach};/
