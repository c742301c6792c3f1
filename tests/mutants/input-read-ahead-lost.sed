# file: src/text.cpp
# breaks: the readers go on from the end of the file after a look ahead for the encoding
s/        inp.seekg(static_cast<std::streamoff>(back));/        (void)back;/
