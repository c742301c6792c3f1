# file: src/main.cpp
# breaks: memory that runs out ends the run in std::terminate
s/    std::set_new_handler(out_of_memory);/    (void)out_of_memory;/
