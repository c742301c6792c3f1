# file: src/design.cpp
# breaks: the cover's test of a dependency that follows from the rest counted as no work
s/    other_work += static_cast<long long>(passes) \* static_cast<long long>(lhs.size());/    (void)passes;/
