# file: src/files.cpp
# breaks: a new output written in place, not beside it and renamed
s/    } else if (device(w.target) || (exists \&\& !fs::is_regular_file(st))) {/    } else if (device(w.target) || !exists || !fs::is_regular_file(st)) {/
