# file: src/html.cpp
# breaks: a part split where its columns fill the page exactly
s/        if (ems + column + most > PAGE_EMS \&\& c > parts_from.back()) {/        if (ems + column + most >= PAGE_EMS \&\& c > parts_from.back()) {/
