# file: src/html.cpp
# breaks: the page may take the output's name
s/    return name == out_name || (!ec \&\& !oc \&\& a == b) ||/    return (!ec \&\& !oc \&\& a == b \&\& name != out_name) ||/
