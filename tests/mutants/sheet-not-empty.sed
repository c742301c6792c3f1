# file: src/sheet.cpp
# breaks: a folder that holds files is written into
s/    if (!fs::is_empty(folder, ec) || ec) {/    if (ec) {/
