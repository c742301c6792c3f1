# file: src/html.cpp
# breaks: the page's BCNF result without its table
s/            s += parts_table("bcnf", e.bcnf_parts);/            (void)0;/
