# file: src/files.cpp
# breaks: a closed standard output held open for writing, so that its writes fail no more
s/open("\/dev\/null", O_RDONLY) != fd)/open("\/dev\/null", O_RDWR) != fd)/
