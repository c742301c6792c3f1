# file: src/files.cpp
# breaks: a closed standard error given to the output file
s/        if (fcntl(fd, F_GETFD) < 0 \&\& errno == EBADF \&\& open("\/dev\/null", O_RDONLY) != fd)/        if (false)/
