# file: src/html.cpp
# breaks: the page may take the output's name
s/    return name == out_name || (!a.empty() \&\& a == from_root(written_file(out_name))) ||/    return (!a.empty() \&\& a == from_root(written_file(out_name)) \&\& name != out_name) ||/
