# file: src/bytes.cpp
# breaks: the last unit of thirty-two not checked against the one after it
s/                for (size_t k = 0; k < 32; k++)/                for (size_t k = 0; k < 31; k++)/
