# file: src/sheet.cpp
# breaks: a right side can share an attribute with its left side
s/some_of(all \& ~x, between(one_or_two))/some_of(all, between(one_or_two))/
