# file: src/html.cpp
# breaks: a tableau wider than an A4 page not split into parts
s/        if (ems + column + most > PAGE_EMS \&\& c > parts_from.back()) {/        if (false) {/
