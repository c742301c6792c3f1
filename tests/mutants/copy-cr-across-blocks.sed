# file: src/report.cpp
# breaks: the CR of a CR LF cut by a block boundary kept
s/            if (++p == stop)$/            if (++p == stop \&\& false)/
