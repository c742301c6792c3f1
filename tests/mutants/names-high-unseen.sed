# file: src/read.cpp
# breaks: a component name beyond ASCII not handed to the encoding's check
s/        if (holds.high)$/        if (false)/
