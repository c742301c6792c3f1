# file: src/driver.cpp
# breaks: options after a name taken as names
s/if (i < options \&\& (arg == "-t" || arg == "--tablo"))/if (names_given == 0 \&\& i < options \&\& (arg == "-t" || arg == "--tablo"))/
