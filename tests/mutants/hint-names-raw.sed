# file: src/read.cpp
# breaks: a name beside a mistyped one reaches the terminal raw
s/shown_text(near\[i\].second)/near[i].second/
