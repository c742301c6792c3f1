# file: src/html.cpp
# breaks: the page may take the output's name
s/if (name == out_name ||/if (false \&\&/
