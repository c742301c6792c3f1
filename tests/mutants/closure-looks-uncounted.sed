# file: src/closure.cpp
# breaks: the dependencies that a closure looks at left out of the exam's budget
/            looks++;/d
