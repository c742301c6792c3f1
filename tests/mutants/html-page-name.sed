# file: src/html.cpp
# breaks: the page may take the output's name
s/    return name == out_name || std::filesystem::equivalent(name, inp_name, ec) ||/    return std::filesystem::equivalent(name, inp_name, ec) ||/
