# file: src/input.cpp
# breaks: what a file grows by during the run read and copied
s/std::min<uintmax_t>(most, input_end - input_at)/std::min<uintmax_t>(most, SIZE_MAX)/
