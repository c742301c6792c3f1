// closure.cpp: the decomposition judged by closures of attribute sets, independently of the
// chase: whether it preserves the dependencies, and for two components the short test of
// losslessness. Attribute sets are masks of the attribute columns, bit c for column c.
#include "tableau.h"

#include <algorithm>
#include <vector>

// side_set: the columns of a column list, up to its 0, as a set
Attrs side_set(const int *list)
{
    Attrs set = 0;
    for (int k = 0; list[k] != 0; k++)
        set |= Attrs(1) << list[k];
    return set;
}

// component: the attributes of component row r, as its line gives them
Attrs component(int r)
{
    return side_set(comp_cols[r]);
}

// Sides: the sides of every dependency of the file as sets, made once for a run of closures,
// and the closures taken lately: the projected closures of many left sides take the closures of
// the same parts of components again and again
struct Sides {
    Attrs lhs[FDS], rhs[FDS];
    Attrs taken[256], closed[256]; // a set and its closure, in a slot picked by the set
    long long looks = 0;           // the closures asked for and the dependencies they looked at
    Sides()
    {
        for (int d = 0; d < fd_count; d++) {
            lhs[d] = side_set(lhs_cols[d]);
            rhs[d] = side_set(rhs_cols[d]);
        }
        // Bit 0 is no column: no set of columns holds it.
        std::fill(taken, taken + 256, Attrs(1));
    }
};

int closure_passes(const Attrs *lhs, const Attrs *rhs, size_t n, Attrs &x, Attrs goal, size_t skip,
                   long long &looks)
{
    // Each pass over the dependencies adds what their left sides, now within x, imply; a pass
    // that adds nothing ends it, after at most one pass an attribute. A dependency that has
    // added its right side has nothing more to add, and is not looked at again.
    static std::vector<size_t> waiting;
    waiting.clear();
    for (size_t d = 0; d < n; d++)
        if (d != skip)
            waiting.push_back(d);
    int passes = 0;
    for (bool grew = true; grew && (goal & ~x) != 0; passes++) {
        grew = false;
        size_t kept = 0;
        for (size_t d : waiting) {
            looks++;
            if ((lhs[d] & ~x) == 0) {
                grew = grew || (rhs[d] & ~x) != 0;
                x |= rhs[d];
            } else
                waiting[kept++] = d;
        }
        waiting.resize(kept);
    }
    return passes;
}

// closure_by: x's closure under the dependencies of sides
static Attrs closure_by(Sides &sides, Attrs x)
{
    size_t slot = x * 0x9E3779B97F4A7C15u >> 56;
    sides.looks++;
    if (sides.taken[slot] == x)
        return sides.closed[slot];
    sides.taken[slot] = x;
    // Bit 0 is no column: the closure goes on until it stops growing.
    closure_passes(sides.lhs, sides.rhs, static_cast<size_t>(fd_count), x, 1, SIZE_MAX,
                   sides.looks);
    return sides.closed[slot] = x;
}

// closure: x's closure under the dependencies of the file
Attrs closure(Attrs x)
{
    Sides sides;
    return closure_by(sides, x);
}

// projected_by: x's closure under the projections of the dependencies of sides onto the count
// components of parts
static Attrs projected_by(Sides &sides, Attrs x, const Attrs *parts, int count)
{
    // What the projection of the dependencies onto a component adds to x is what the closure
    // of x's part in the component holds in the component; the projections themselves, which
    // can be exponentially many dependencies, are never written out.
    // A component whose part of x has not grown since its closure was taken adds nothing new.
    std::vector<Attrs> taken(count, ~Attrs(0));
    for (Attrs before = 0; before != x;) {
        before = x;
        for (int r = 0; r < count; r++) {
            if ((x & parts[r]) == taken[r])
                continue;
            taken[r] = x & parts[r];
            x |= closure_by(sides, taken[r]) & parts[r];
        }
    }
    return x;
}

// file_parts: the components of the file, row 1 first
static std::vector<Attrs> file_parts()
{
    std::vector<Attrs> parts;
    for (int r = 1; r < sorm; r++)
        parts.push_back(component(r));
    return parts;
}

// projected_reaches: for every dependency, its left side's closure under the projections
void projected_reaches(Attrs *reach)
{
    Sides sides;
    std::vector<Attrs> parts = file_parts();
    for (int d = 0; d < fd_count; d++)
        reach[d] = projected_by(sides, sides.lhs[d], parts.data(), static_cast<int>(parts.size()));
}

std::vector<std::vector<std::pair<Attrs, int>>> z_growths()
{
    Sides sides;
    std::vector<Attrs> parts = file_parts();
    std::vector<std::vector<std::pair<Attrs, int>>> growths(fd_count);
    for (int d = 0; d < fd_count; d++) {
        Attrs z = sides.lhs[d];
        for (bool grew = true; grew && (sides.rhs[d] & ~z) != 0;) {
            grew = false;
            for (size_t r = 0; r < parts.size() && (sides.rhs[d] & ~z) != 0; r++) {
                Attrs more = z | (closure_by(sides, z & parts[r]) & parts[r]);
                if (more != z) {
                    z = more;
                    growths[d].push_back({z, static_cast<int>(r) + 1});
                    grew = true;
                }
            }
        }
    }
    return growths;
}

bool all_preserved()
{
    Attrs reach[FDS];
    projected_reaches(reach);
    for (int d = 0; d < fd_count; d++)
        if ((side_set(rhs_cols[d]) & ~reach[d]) != 0)
            return false;
    return true;
}

// preserved: true when the projections of the dependencies imply dependency d
bool preserved(int d)
{
    Sides sides;
    std::vector<Attrs> parts = file_parts();
    Attrs reach = projected_by(sides, sides.lhs[d], parts.data(), static_cast<int>(parts.size()));
    return (sides.rhs[d] & ~reach) == 0;
}

// The closures of one run of questions about the file (its keys, its forms, a better
// decomposition): thousands of them, under the same dependencies, with the sides made once.
static Sides run_sides;

void fresh_closures()
{
    run_sides = Sides();
}

Attrs closure_again(Attrs x)
{
    return closure_by(run_sides, x);
}

long long closure_looks()
{
    return run_sides.looks;
}

bool preserves(const std::vector<Attrs> &parts)
{
    for (int d = 0; d < fd_count; d++) {
        Attrs reach =
            projected_by(run_sides, run_sides.lhs[d], parts.data(), static_cast<int>(parts.size()));
        if ((run_sides.rhs[d] & ~reach) != 0)
            return false;
    }
    return true;
}

Attrs projected_again(Attrs x, const std::vector<Attrs> &parts)
{
    return projected_by(run_sides, x, parts.data(), static_cast<int>(parts.size()));
}

// two_part_side: for two components, the first (1 or 2) whose attributes outside the other lie
// within the closure of their common attributes, or 0 where neither's do
int two_part_side()
{
    Attrs r1 = component(1), r2 = component(2);
    Attrs common = closure(r1 & r2);
    return (r1 & ~r2 & ~common) == 0 ? 1 : (r2 & ~r1 & ~common) == 0 ? 2 : 0;
}
