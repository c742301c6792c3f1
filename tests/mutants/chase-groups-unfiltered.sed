# file: src/chase.cpp
# breaks: groups that agree on the right side already listed
s/        if (!agree)/        if (true)/
