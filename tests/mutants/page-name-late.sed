# file: src/main.cpp
# breaks: the page's name chosen after the output replaced a file linked to it
s/    std::filesystem::path page = html ? page_name() : std::filesystem::path();/    std::filesystem::path page;/;s/    bool paged = ok \&\& html \&\& write_page(verdict, page);/    bool paged = ok \&\& html \&\& write_page(verdict, page = page_name());/
