# file: src/summary.cpp
# breaks: a refusal's field cut inside a character
s/    while (cut > 0 \&\& (static_cast<unsigned char>(text\[cut\]) \& 0xC0) == 0x80)/    while (false)/
