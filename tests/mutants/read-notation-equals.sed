# file: src/read.cpp
# breaks: R1 = A,B warned of as a blank in a name
s/    if (eq != std::string_view::npos \&\& schema_name(trimmed(t.substr(0, eq)))) {/    if (false) {/
