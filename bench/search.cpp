// search.cpp: a seeded hill-climb over inputs within the bounds: 29 components, 50 attributes
// and 51 dependencies, one change at a time, kept when the chase works no less on it.
#include "search.h"

#include "tableau.h"

#include <algorithm>
#include <random>
#include <vector>

// name: attribute i's name, A1 … A50
static std::string name(int i)
{
    return "A" + std::to_string(i + 1);
}

// names: the names of set, joined by commas, repeated in turn up to n names when n is larger
static std::string names(uint64_t set, int n)
{
    std::vector<int> members;
    for (int i = 0; i < 50; i++)
        if (set >> i & 1)
            members.push_back(i);
    std::string s;
    int total = std::max(n, static_cast<int>(members.size()));
    for (int k = 0; k < total; k++)
        s += (k > 0 ? "," : "") + name(members[k % members.size()]);
    return s;
}

std::string shape_text(const Shape &s)
{
    std::string text;
    for (uint64_t c : s.component)
        text += names(c, 0) + "\n";
    text += "\n";
    for (int d = 0; d < 51; d++)
        text += names(s.lhs[d], 99) + "->" + names(s.rhs[d], 99) + "\n";
    return text;
}

// to_list: the columns of the attributes in set, ended by 0
static void to_list(uint64_t set, const int *column, int *list)
{
    int k = 0;
    for (int i = 0; i < 50; i++)
        if (set >> i & 1)
            list[k++] = column[i];
    list[k] = 0;
}

void load_shape(const Shape &s)
{
    init_tabla();
    int column[50] = {};
    oszlm = 1;
    for (int r = 1; r <= 29; r++) {
        tabla[r][0] = "r";
        for (int i = 0; i < 50; i++) {
            if (!(s.component[r - 1] >> i & 1))
                continue;
            if (column[i] == 0) {
                column[i] = oszlm++;
                tabla[0][column[i]] = name(i);
            }
            tabla[r][column[i]] = "0";
        }
    }
    tabla[30][0] = "r";
    sorm = 30;
    fd_count = 51;
    for (int d = 0; d < fd_count; d++) {
        to_list(s.lhs[d], column, lhs_cols[d]);
        to_list(s.rhs[d], column, rhs_cols[d]);
    }
    make_sides();
}

int work_of(const Shape &s, Work w)
{
    load_shape(s);
    if (w == Work::passes)
        return chase();
    steps.clear();
    recording = true;
    chase();
    recording = false;
    return static_cast<int>(steps.size());
}

// valid: true when every line of s is a line that the reader takes as s says
static bool valid(const Shape &s)
{
    uint64_t covered = 0;
    for (uint64_t c : s.component) {
        if (c == 0)
            return false; // an empty line would end the components
        covered |= c;
    }
    for (int d = 0; d < 51; d++)
        if (s.lhs[d] == 0 || s.rhs[d] == 0 || ((s.lhs[d] | s.rhs[d]) & ~covered) != 0)
            return false; // an empty side or a name of no component
    return true;
}

// bit: a random one of 50 attributes, as a set
static uint64_t bit(std::mt19937 &gen)
{
    return uint64_t(1) << (gen() % 50);
}

// start: the reverse chain, every component holding A1, the dependencies A49->A50 … A1->A2
// (and A1->A2 twice more): each pass carries agreement one column further; a seed of 0 keeps it,
// others scramble a few of its lines
static Shape start(std::mt19937 &gen, unsigned seed)
{
    Shape s;
    for (int r = 1; r <= 29; r++)
        s.component[r - 1] = 1 | (r <= 20 ? uint64_t(3) << (2 * r - 1) : uint64_t(1) << (r + 20));
    for (int d = 0; d < 51; d++) {
        int c = d < 49 ? 48 - d : 0;
        s.lhs[d] = uint64_t(1) << c;
        s.rhs[d] = uint64_t(1) << (c + 1);
    }
    for (unsigned n = seed == 0 ? 0 : 20; n > 0; n--)
        s.component[gen() % 29] |= bit(gen);
    return s;
}

// mutate: s with one to three attributes added to or taken from its lines
static Shape mutate(Shape s, std::mt19937 &gen)
{
    for (int n = 1 + static_cast<int>(gen() % 3); n > 0; n--) {
        unsigned pick = gen() % (29 + 2 * 51);
        uint64_t *line = pick < 29        ? &s.component[pick]
                         : pick < 29 + 51 ? &s.lhs[pick - 29]
                                          : &s.rhs[pick - 29 - 51];
        *line ^= bit(gen);
    }
    return s;
}

Shape climb(unsigned seed, int steps, Work w)
{
    std::mt19937 gen(seed);
    Shape best = start(gen, seed);
    int most = work_of(best, w);
    for (int i = 0; i < steps; i++) {
        Shape next = mutate(best, gen);
        if (!valid(next))
            continue;
        // Equal work is taken too, so that the climb can cross the plateaus.
        int work = work_of(next, w);
        if (work >= most) {
            best = next;
            most = work;
        }
    }
    return best;
}
