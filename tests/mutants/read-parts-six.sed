# file: src/read.cpp
# breaks: a hint lists six parts of a name, not five
s/        if (count++ < PARTS_SHOWN)/        if (count++ <= PARTS_SHOWN)/
