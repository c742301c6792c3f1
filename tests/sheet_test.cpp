// sheet_test.cpp: the written form that tells the exercises of a sheet apart: alike for every
// renaming of the attributes and every order of the lines, and alike only where some renaming
// makes two exercises the same, by brute force over every renaming.
#include "tableau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{

// random_set: a set of the attributes 0 … attrs - 1, of at least one
unsigned random_set(std::mt19937 &gen, int attrs)
{
    unsigned s = 0;
    while (s == 0)
        s = static_cast<unsigned>(gen()) & ((1u << attrs) - 1);
    return s;
}

// random_exercise: a few attributes, components and dependencies, often alike in their parts
Exercise random_exercise(std::mt19937 &gen, int attrs)
{
    Exercise ex;
    ex.attrs = attrs;
    for (int i = 1 + static_cast<int>(gen() % 3); i > 0; i--)
        ex.comps.push_back(random_set(gen, attrs));
    for (int i = static_cast<int>(gen() % 4); i > 0; i--)
        ex.deps.push_back({random_set(gen, attrs), random_set(gen, attrs)});
    return ex;
}

// renamed: ex with attribute a named to[a]
Exercise renamed(const Exercise &ex, const std::vector<int> &to)
{
    auto set = [&](unsigned s) {
        unsigned out = 0;
        for (int a = 0; a < ex.attrs; a++)
            if (s >> a & 1)
                out |= 1u << to[static_cast<size_t>(a)];
        return out;
    };
    Exercise out;
    out.attrs = ex.attrs;
    for (unsigned c : ex.comps)
        out.comps.push_back(set(c));
    for (const auto &[x, y] : ex.deps)
        out.deps.push_back({set(x), set(y)});
    return out;
}

// sorted: ex's components and dependencies sorted, so that the order of the lines is lost
Exercise sorted(Exercise ex)
{
    std::sort(ex.comps.begin(), ex.comps.end());
    std::sort(ex.deps.begin(), ex.deps.end());
    return ex;
}

// alike: some renaming makes a and b the same but for the order of their lines
bool alike(const Exercise &a, const Exercise &b)
{
    if (a.attrs != b.attrs || a.comps.size() != b.comps.size() || a.deps.size() != b.deps.size())
        return false;
    Exercise want = sorted(b);
    std::vector<int> to(static_cast<size_t>(a.attrs));
    for (int i = 0; i < a.attrs; i++)
        to[static_cast<size_t>(i)] = i;
    do {
        Exercise r = sorted(renamed(a, to));
        if (r.comps == want.comps && r.deps == want.deps)
            return true;
    } while (std::next_permutation(to.begin(), to.end()));
    return false;
}

// Every renaming, with its lines in any order, writes alike; two exercises write alike only
// where some renaming makes them the same. Few attributes, so that the same comes up often, and
// parts alike (a cycle, a component of all) so that ties are left after every refinement.
TEST(Sheet, ExercisesAlikeByAnyRenamingAndNoOthers)
{
    std::mt19937 gen(50);
    int same = 0, other = 0;
    for (int iter = 0; iter < 3000; iter++) {
        int attrs = 2 + static_cast<int>(gen() % 4);
        Exercise a = random_exercise(gen, attrs), b = random_exercise(gen, attrs);
        if (iter % 3 == 0) {
            // A cycle through every attribute and one component of all: every attribute alike.
            a.deps.clear();
            for (int k = 0; k < attrs; k++)
                a.deps.push_back({1u << k, 1u << (k + 1) % attrs});
            a.comps = {(1u << attrs) - 1};
        }
        std::vector<int> to(static_cast<size_t>(attrs));
        for (int k = 0; k < attrs; k++)
            to[static_cast<size_t>(k)] = k;
        std::shuffle(to.begin(), to.end(), gen);
        Exercise r = renamed(a, to);
        std::shuffle(r.comps.begin(), r.comps.end(), gen);
        std::shuffle(r.deps.begin(), r.deps.end(), gen);
        EXPECT_EQ(canonical(a), canonical(r)) << iter;
        // Beside another exercise, a near miss: a renamed with one line of it drawn again.
        if (iter % 3 == 1) {
            b = r;
            if (!b.deps.empty() && gen() % 2 == 0)
                b.deps[0].second = random_set(gen, attrs);
            else
                b.comps[0] = random_set(gen, attrs);
        }
        bool is_alike = alike(a, b);
        EXPECT_EQ(canonical(a) == canonical(b), is_alike) << iter;
        (is_alike ? same : other)++;
    }
    // Both answers come up often enough to mean something.
    EXPECT_GT(same, 50);
    EXPECT_GT(other, 50);
}

// Where a size holds few exercises, the sheet draws the same exercise again and again by other
// names, and still puts each on it once.
TEST(Sheet, FewExercisesEachOnce)
{
    const SheetSize tiny = {"tiny", {4, 4}, {2, 2}, {2, 2}};
    ASSERT_TRUE(draw_sheet(99, tiny, 7));
    ASSERT_EQ(chosen.size(), 99u);
    std::vector<std::vector<int>> forms;
    for (const Exercise &ex : chosen)
        forms.push_back(canonical(ex));
    std::sort(forms.begin(), forms.end());
    EXPECT_EQ(std::adjacent_find(forms.begin(), forms.end()), forms.end());
}

} // namespace
