# file: src/files.cpp
# breaks: a read-only output replaced
s/    } else if (exists \&\& !std::ofstream(w.target, std::ios::app).is_open()) {/    } else if (false) {/
