# file: src/bytes.cpp
# breaks: the CR of a CR LF kept where CRs stand close
s/            from = cr + 1;/            from = cr;/
