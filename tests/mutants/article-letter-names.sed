# file: src/text.cpp
# breaks: a symbol whose letter is named with a vowel (az F, az r2) given a
s/"flmnrsxy"/"lmnrsxy"/
