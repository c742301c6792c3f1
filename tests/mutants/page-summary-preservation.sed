# file: src/html.cpp
# breaks: the page's answer on preservation always yes
s/(run_exam(verdict).kept ? "igen" : "nem")/("igen")/
