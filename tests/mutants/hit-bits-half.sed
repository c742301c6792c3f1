# file: src/tableau.h
# breaks: the bits of the last eight of sixteen compared bytes lost
s/    return static_cast<uint16_t>(_mm_movemask_epi8(/    return static_cast<uint8_t>(_mm_movemask_epi8(/
