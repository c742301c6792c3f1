# file: src/driver.cpp
# breaks: on Windows the pause in a window that a shell shares
s/    return GetConsoleProcessList(ids, 2) <= 1;/    return true;/
