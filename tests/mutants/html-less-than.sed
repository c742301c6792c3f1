# file: src/html.cpp
# breaks: < not escaped on the page
/case .<.:/,/break;/s/s += "&lt;";/s += ch;/
