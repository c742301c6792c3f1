# file: src/read.cpp
# breaks: a long name read again from where the block ended, not from where the name began
s/    inp.seekg(start);/    inp.seekg(start + static_cast<std::streamoff>(ahead_n - ahead_i));/
