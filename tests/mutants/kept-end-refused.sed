# file: src/mapped.cpp
# breaks: the end of the input kept whole taken for no input kept, read then from the stream
s/    if (kept.view == nullptr || from > kept.size)/    if (kept.view == nullptr || from >= kept.size)/
