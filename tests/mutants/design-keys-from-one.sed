# file: src/design.cpp
# breaks: only the first key found
s/            if (!within_some(found, t))$/            if (false)/
