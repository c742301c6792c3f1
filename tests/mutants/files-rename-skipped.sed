# file: src/files.cpp
# breaks: the new output never renamed over the old
s/rename(w.temp.c_str(), w.target.c_str()) == 0/true/
