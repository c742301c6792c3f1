# file: src/driver.cpp
# breaks: a first word that names no file refused alone
s/                   !std::filesystem::is_regular_file(name, ec))) {/                   false)) {/
