# file: src/main.cpp
# breaks: an allocation that fails said as nothing
s/        hiba("", 0, "nincs elég memória");/        (void)0;/
