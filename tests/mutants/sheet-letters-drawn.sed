# file: src/sheet.cpp
# breaks: the attributes are not lettered in the order the components name them
s/    return letters_in_order(ex);/    return ex;/
