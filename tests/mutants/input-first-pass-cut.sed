# file: src/input.cpp
# breaks: a file cut short during the first pass refused before its sections are read, not where the reads after find it
/    input_utf8 = input_utf16 || input_bom || utf8_file();/,/    rewind_input(true);/s/    broken = false;//
