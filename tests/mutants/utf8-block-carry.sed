# file: src/text.cpp
# breaks: a character cut by a block boundary taken as invalid
s/        if (!whole \&\& lead_length(\*p) > static_cast<size_t>(end - p)) {/        if (false) {/
