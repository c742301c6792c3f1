# file: src/report.cpp
# breaks: 64 bytes of line ends only taken for empty CR LF lines, a lone CR among them lost
s/    if ((crs | lfs) == ~uint64_t(0) \&\& crs == drop) {/    if ((crs | lfs) == ~uint64_t(0)) {/
