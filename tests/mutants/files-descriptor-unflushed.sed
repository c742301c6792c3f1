# file: src/files.cpp
# breaks: the output written through a descriptor before the echo that came first
/^        std::cout.flush();$/{N;s/^        std::cout.flush();\n        through.start(w.fd);/        through.start(w.fd);/}
