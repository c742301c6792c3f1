# file: src/read.cpp
# breaks: a line that 64 bytes cut, with no arrow before, takes none after
s/        if (at.fresh)$/        if (false)/
