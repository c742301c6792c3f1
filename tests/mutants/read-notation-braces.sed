# file: src/read.cpp
# breaks: {A,B} warned of as a bracket in a name
s/    } else if (t.size() >= 2 \&\& t.front() == '{' \&\& t.back() == '}') {/    } else if (false) {/
