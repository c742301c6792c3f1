# file: src/summary.cpp
# breaks: a refusal's field as long as the refusal
s/    if (text.size() <= REFUSAL_FIELD)/    if (true)/
