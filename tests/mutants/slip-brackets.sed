# file: src/read.cpp
# breaks: schema notation not warned of
s/    if (name.find_first_of("()\[\]{}") != std::string_view::npos)$/    if (false)/
