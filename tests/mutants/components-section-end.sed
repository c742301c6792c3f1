# file: src/read.cpp
# breaks: the dependencies read from the block's end, not from behind the empty line
s/        inp.seekg(ahead_at + static_cast<std::streamoff>(ahead_i));/        inp.seekg(ahead_at + static_cast<std::streamoff>(ahead_n));/
