# file: src/input.cpp
# breaks: the readers go on from the end of the first pass
/    input_utf8 = input_utf16 || input_bom || utf8_file();/,/    return true;/s/    rewind_input(true);/    (void)0;/
