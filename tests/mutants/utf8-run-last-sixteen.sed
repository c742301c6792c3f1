# file: src/text.cpp
# breaks: the last sixteen of 64 bytes not looked at where sixteen are looked at once
s/        for (size_t k = 0; k < 64; k += sizeof(V)) {/        for (size_t k = 0; k < 48; k += sizeof(V)) {/
