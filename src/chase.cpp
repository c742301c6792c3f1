// chase.cpp: the chase over the tableau and the lossless test, with vm_e, which runs the
// dependency reader before them. The chase comes twice: step by step, pass after pass, for the
// run that shows its steps, and as a direct computation of its fixpoint for the plain run; both
// leave the same final cells.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

// The chase's bookkeeping, so that it skips the work that can't change a cell.
static long changed_at[COLS]; // the application during which column c last changed, 0: never
static long applied_at[FDS];  // the application that last began for dependency d, 0: none yet

// The chase compares symbols over and over; it works on their ranks over the whole tableau, which
// are equal and ordered as the symbols are, and writes the symbols back at the end.
static int rank[ROWS][COLS];            // rank[r][c]: the rank of cell (r, c)'s symbol
static int held[ROWS][COLS];            // held[r][c]: the rank of the symbol that cell holds
static uint32_t same[COLS][ROWS];       // same[c][r]: the rows of cell (r, c)'s rank, as bits
static std::string symbol[ROWS * COLS]; // symbol[k]: the symbol of rank k

// by_number: true when symbol a comes before b in the order the trace teaches: "0" (the
// distinguished a) first, then the row symbols by their number, b1, b2, … b10
static bool by_number(std::string_view a, std::string_view b)
{
    // The symbols are decimal texts without leading zeros: the shorter is the smaller number.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// to_ranks: ranks the symbols of the component rows' cells, by number when numbers is set, else
// byte by byte
static void to_ranks(bool numbers)
{
    // Few symbols stand in one row (a row read from a file holds "0" and its own symbol), so a
    // cell is matched among the symbols found in its row so far, and only those are sorted.
    static std::string_view found[ROWS * COLS];
    static int order[ROWS * COLS], to_rank[ROWS * COLS];
    int n = 0;
    for (int r = 1; r < sorm; r++) {
        int first = n;
        for (int c = 1; c < oszlm; c++) {
            int k = first;
            while (k < n && found[k] != tabla[r][c])
                k++;
            if (k == n)
                found[n++] = tabla[r][c];
            rank[r][c] = k;
        }
    }
    for (int k = 0; k < n; k++)
        order[k] = k;
    std::sort(order, order + n, [numbers](int a, int b) {
        return numbers ? by_number(found[a], found[b]) : found[a] < found[b];
    });
    for (int i = 0, k = -1; i < n; i++) {
        if (k < 0 || found[order[i]] != symbol[k])
            symbol[++k] = found[order[i]];
        to_rank[order[i]] = k;
    }
    for (int r = 1; r < sorm; r++)
        for (int c = 1; c < oszlm; c++)
            held[r][c] = rank[r][c] = to_rank[rank[r][c]];
}

// start_same: the rows of each rank, from the ranks of the cells
static void start_same()
{
    static uint32_t by_rank[ROWS * COLS]; // the rows of each rank in the column at hand
    for (int c = 1; c < oszlm; c++) {
        for (int r = 1; r < sorm; r++)
            by_rank[rank[r][c]] = 0;
        for (int r = 1; r < sorm; r++)
            by_rank[rank[r][c]] |= 1u << r;
        for (int r = 1; r < sorm; r++)
            same[c][r] = by_rank[rank[r][c]];
    }
}

int written_cells[ROWS * COLS];
int written_count;

// from_ranks: writes the symbols of the ranks back into the cells that changed, in the columns
// of a list up to its 0, or in every column, and lists those cells in written_cells
static void from_ranks(const int *columns = nullptr)
{
    written_count = 0;
    static int every[COLS];
    if (columns == nullptr) {
        for (int c = 1; c < oszlm; c++)
            every[c - 1] = c;
        every[std::max(oszlm - 1, 0)] = 0;
        columns = every;
    }
    for (int r = 1; r < sorm; r++) {
        for (int i = 0; columns[i] != 0; i++) {
            int c = columns[i];
            if (held[r][c] != rank[r][c]) {
                tabla[r][c] = symbol[rank[r][c]];
                held[r][c] = rank[r][c];
                written_cells[written_count++] = r * COLS + c;
            }
        }
    }
}

// distinct: copies the columns of list into set, each once, in order, ended by 0
static void distinct(const int *list, int *set)
{
    bool seen[COLS] = {};
    int n = 0;
    for (int i = 0; list[i] != 0; i++) {
        if (!seen[list[i]])
            set[n++] = list[i];
        seen[list[i]] = true;
    }
    set[n] = 0;
}

// equate: gives the rows of group the smallest of their symbols in column c, by replacing each
// of their other symbols in the whole column; notes a change as application now
static bool equate(uint32_t group, int c, long now)
{
    int first = __builtin_ctz(group);
    if ((group & ~same[c][first]) == 0)
        return false; // one symbol already
    // The rows of a symbol are those of its rank, so a replaced symbol's cells are its rows.
    uint32_t all = 0;
    int smallest = rank[first][c];
    for (uint32_t rest = group; rest != 0; rest &= ~same[c][__builtin_ctz(rest)]) {
        all |= same[c][__builtin_ctz(rest)];
        smallest = std::min(smallest, rank[__builtin_ctz(rest)][c]);
    }
    for (uint32_t rest = all; rest != 0; rest &= rest - 1) {
        rank[__builtin_ctz(rest)][c] = smallest;
        same[c][__builtin_ctz(rest)] = all;
    }
    changed_at[c] = now;
    return true;
}

uint32_t applied_groups[ROWS];
int applied_count;

// left_groups: the groups of two rows or more that agree on the left side of dependency d, as
// row sets in bits, in the order of their first rows; returns how many
static int left_groups(int d, uint32_t *groups)
{
    // All the rows start as one group, and each left-side column splits the groups by their
    // symbols there; a row left alone can't join a group again, so it is dropped at once.
    int n = sorm > 2 ? 1 : 0;
    groups[0] = ((1u << sorm) - 1) & ~1u;
    for (int i = 0; n > 0 && left[d][i] != 0; i++) {
        uint32_t parts[ROWS];
        int m = 0;
        for (int g = 0; g < n; g++) {
            for (uint32_t rest = groups[g]; rest != 0;) {
                uint32_t part = rest & same[left[d][i]][__builtin_ctz(rest)];
                rest &= ~part;
                if ((part & (part - 1)) != 0)
                    parts[m++] = part;
            }
        }
        std::copy(parts, parts + m, groups);
        n = m;
    }
    // Each group's parts come in the order of their first rows, but not the parts of all groups.
    std::sort(groups, groups + n,
              [](uint32_t a, uint32_t b) { return __builtin_ctz(a) < __builtin_ctz(b); });
    return n;
}

// apply_dep: equates the rows of each group that agrees on the left side of dependency d on
// every right-side column, as application now; true when a cell changed
static bool apply_dep(int d, long now)
{
    // The left-side columns can't change while d is applied: a group agrees on them, so
    // equating one of them finds its cells equal. So the groups found before the first
    // equating hold for the whole application.
    int n = applied_count = left_groups(d, applied_groups);
    applied_at[d] = now;
    bool changed = false;
    for (int g = 0; g < n; g++)
        for (int i = 0; right[d][i] != 0; i++)
            changed = equate(applied_groups[g], right[d][i], now) || changed;
    return changed;
}

// settled: true when applying dependency d again can change no cell
static bool settled(int d)
{
    if (applied_at[d] == 0)
        return false;
    // The row groups of d depend on its left-side columns only. Equating makes a group's cells
    // equal, and cells once equal stay so, since a symbol is replaced throughout its column.
    // So when no left-side column has changed since d's last application began, its groups are
    // those it equated then, and each is still equal on every right-side column.
    for (int i = 0; left[d][i] != 0; i++)
        if (changed_at[left[d][i]] >= applied_at[d])
            return false;
    return true;
}

// prepare: the sides of every dependency with each column once, and the cells as ranks, by
// number when numbers is set
static void prepare(bool numbers)
{
    // A column given twice needs one comparison, and one equating: the second finds the
    // group's cells equal already.
    for (int d = 0; d < fd_count; d++) {
        distinct(lhs_cols[d], left[d]);
        distinct(rhs_cols[d], right[d]);
    }
    to_ranks(numbers);
}

// chase: applies the dependencies in order, pass after pass, until a pass changes no cell;
// returns the number of passes. After each application that changed a cell, step_hook (when
// set) sees the tableau as it then stands. Symbols are ordered by number, so that the smaller
// index wins as the trace shows it: the order picks which symbol names a merged class, never
// which cells are merged, so the verdict and the passes are those of any other order.
int chase()
{
    prepare(true);
    start_same();
    for (int d = 0; d < fd_count; d++)
        applied_at[d] = 0;
    for (int c = 0; c < COLS; c++)
        changed_at[c] = 0;
    long now = 0;
    int passes = 0;
    bool changed;
    // Every change puts a smaller symbol of the same column in place of another, so each
    // column runs out of symbols to replace and a pass that changes nothing comes.
    do {
        changed = false;
        for (int d = 0; d < fd_count; d++) {
            if (settled(d) || !apply_dep(d, ++now))
                continue;
            changed = true;
            if (step_hook) {
                from_ranks(right[d]); // the application changed no other column
                step_hook(passes + 1, d);
            }
        }
        passes++;
    } while (changed);
    from_ranks();
    return passes;
}

/* The fixpoint of the chase, computed directly for the plain run.

   Within a column, call two cells of the same symbol one class. A step of the chase takes the
   rows that agree on a dependency's left side, that is lie in the same class in each of its
   columns, and merges their classes in a right-side column into one, named by the smallest
   symbol among them; since a symbol is replaced throughout its column, classes only ever merge,
   and each class is named by the smallest initial symbol of its cells. Every merge is forced: in
   any partition of the columns that is coarser than the initial one and in which rows agreeing
   on a left side agree on its right side, the merged cells already lie in one class. The chase
   stops only at such a partition, so it stops at the finest one, whatever the order of its steps.

   So the final cells follow from that finest partition alone. Here each column's classes are
   row sets held as bits, and so are, for each dependency, the classes of rows that agree on its
   left side. Each pair of rows counts, for every dependency, the columns of its left side the two
   rows don't agree on; a merge lowers the counts of the pairs it joins, and a count that reaches
   zero is a pair that now agrees on that left side, which merges their classes of the dependency
   and so, in each column of its right side, the classes of their rows. The counts of a pair are
   kept bit-sliced, a 64-bit word per bit of the counts with a dependency in each bit position, so
   that a merge lowers the counts of every user of its column at once. So the work follows what
   changes: a column joins at most 29 * 28 / 2 pairs in all, each count reaches zero at most once,
   and a dependency's classes merge at most 28 times, whatever the width of its sides. */

const int PLANES = 6; // bits of a count: a left side holds at most 50 columns (note_met's six)
static_assert(ROWS <= 32 && COLS <= 64 && FDS <= 64, "rows, columns and dependencies as bits");

static uint32_t joint[FDS][ROWS]; // joint[d][r]: the rows that agree with r on d's left side
static uint64_t unmet[ROWS][ROWS][PLANES]; // unmet[x][y], x < y: the counts of the pair, sliced
static uint64_t users[COLS]; // users[c]: the dependencies whose left side holds c, as bits
static uint64_t whole;       // the dependencies whose rows all agree on the left side, as bits
static uint32_t grown[FDS];  // grown[d]: the rows of d's classes joined anew, not yet spread
static int dirty[FDS];       // the dependencies with rows in grown, each once
static int dirties;          // how many
static int work;             // the steps made, a measure of the fixpoint's cost

// count_down: lowers by one the counts of the dependencies of lanes in the sliced counts of planes
static void count_down(uint64_t *planes, uint64_t lanes)
{
    // A lane's count is at least one here: the pair did not agree on the column, which is one of
    // its dependency's left side. So the borrow runs out within the planes.
#pragma GCC unroll 6
    for (int k = 0; k < PLANES; k++) {
        uint64_t borrow = lanes & ~planes[k];
        planes[k] ^= lanes;
        lanes = borrow;
    }
}

// note_met: joins rows x < y in the classes of each dependency of lanes whose count for the pair
// is zero, noting the class for its right side when it grew
static void note_met(int x, int y, uint64_t lanes)
{
    const uint64_t *p = unmet[x][y];
    lanes &= ~whole; // nothing is left to join
    for (lanes &= ~(p[0] | p[1] | p[2] | p[3] | p[4] | p[5]); lanes != 0; lanes &= lanes - 1) {
        int d = __builtin_ctzll(lanes);
        if (joint[d][x] >> y & 1)
            continue; // they agree through other rows already
        uint32_t all = joint[d][x] | joint[d][y];
        for (uint32_t rest = all; rest != 0; rest &= rest - 1)
            joint[d][__builtin_ctz(rest)] = all;
        if (grown[d] == 0)
            dirty[dirties++] = d;
        grown[d] |= all;
        if (all == (((1u << sorm) - 1) & ~1u))
            whole |= uint64_t(1) << d;
    }
}

// start_classes: the classes of the initial tableau, from the ranks of its cells, the users of
// each column, and each pair's counts; notes the pairs that agree on a left side already
static void start_classes()
{
    uint64_t widths[PLANES] = {}; // every dependency's count of left-side columns, sliced
    for (int c = 1; c < oszlm; c++)
        users[c] = 0;
    for (int d = 0; d < fd_count; d++) {
        int width = 0;
        for (int i = 0; left[d][i] != 0; i++, width++)
            users[left[d][i]] |= uint64_t(1) << d;
        for (int k = 0; k < PLANES; k++)
            widths[k] |= uint64_t(width >> k & 1) << d;
        for (int r = 1; r < sorm; r++)
            joint[d][r] = 1u << r;
        grown[d] = 0;
    }
    for (int x = 1; x < sorm; x++)
        for (int y = x + 1; y < sorm; y++)
            std::copy(widths, widths + PLANES, unmet[x][y]);
    start_same();
    for (int c = 1; c < oszlm; c++) {
        for (int x = 1; x < sorm; x++) {
            for (uint32_t ys = same[c][x] & ~((2u << x) - 1); ys != 0 && users[c] != 0;
                 ys &= ys - 1, work++)
                count_down(unmet[x][__builtin_ctz(ys)], users[c]);
        }
    }
    dirties = 0;
    whole = 0;
    uint64_t every = (uint64_t(1) << fd_count) - 1; // fd_count is at most 51
    for (int x = 1; x < sorm; x++)
        for (int y = x + 1; y < sorm; y++, work++)
            note_met(x, y, every);
}

// merge_group: merges the classes of the rows of group in column c into one, and joins the pairs
// that this makes agree on a left side
static void merge_group(uint32_t group, int c)
{
    uint32_t all = 0;
    for (uint32_t rest = group; rest != 0; rest &= ~same[c][__builtin_ctz(rest)], work++)
        all |= same[c][__builtin_ctz(rest)];
    for (uint32_t xs = all; xs != 0 && users[c] != 0; xs &= xs - 1) {
        int x = __builtin_ctz(xs);
        // The pairs of x with the rows above it in the other old classes are the new ones.
        for (uint32_t ys = all & ~same[c][x] & ~((2u << x) - 1); ys != 0; ys &= ys - 1, work++) {
            count_down(unmet[x][__builtin_ctz(ys)], users[c]);
            note_met(x, __builtin_ctz(ys), users[c]);
        }
    }
    for (uint32_t rest = all; rest != 0; rest &= rest - 1)
        same[c][__builtin_ctz(rest)] = all;
}

// spread: merges, in each column of the right side of dependency d, the classes of the rows of
// each of its classes that grew
static void spread(int d)
{
    // Classes joined one after another are spread once, as the one class they made.
    uint32_t rows = grown[d];
    grown[d] = 0;
    for (uint32_t group; rows != 0; rows &= ~group) {
        group = joint[d][__builtin_ctz(rows)];
        for (int i = 0; right[d][i] != 0; i++, work++)
            if ((group & ~same[right[d][i]][__builtin_ctz(group)]) != 0) // else one class already
                merge_group(group, right[d][i]);
    }
}

// name_classes: gives every cell the smallest symbol of its class, by rank
static void name_classes()
{
    for (int c = 1; c < oszlm; c++) {
        for (int r = 1; r < sorm; r++) {
            if (__builtin_ctz(same[c][r]) != r)
                continue; // a class is named once, at its first row: at every row of it
                          // the same smallest symbol would be found again
            int smallest = rank[r][c];
            for (uint32_t rest = same[c][r]; rest != 0; rest &= rest - 1)
                smallest = std::min(smallest, rank[__builtin_ctz(rest)][c]);
            for (uint32_t rest = same[c][r]; rest != 0; rest &= rest - 1)
                rank[__builtin_ctz(rest)][c] = smallest;
        }
    }
}

// fixpoint: the chase's final tableau without its passes; returns the steps it made
int fixpoint()
{
    prepare(false);
    work = 0;
    start_classes();
    while (dirties > 0)
        spread(dirty[--dirties]);
    name_classes();
    from_ranks();
    return work;
}

// full_row: the first component row of cells that holds "0" in every attribute column, or 0
int full_row(const std::string (*cells)[COLS])
{
    for (int r = 1; r < sorm; r++) {
        int c = 1;
        while (c < oszlm && cells[r][c] == "0")
            c++;
        if (c == oszlm)
            return r;
    }
    return 0;
}

// lossless: 1 when some component row holds "0" in every attribute column, else 0
int lossless()
{
    return full_row() > 0 ? 1 : 0;
}

// vm_e: reads and echoes the dependencies, chases the tableau and tests it: 1 when the
// decomposition is lossless, 0 when not, -1 when the input is refused
int vm_e()
{
    bool ok = read_deps();
    if (ok)
        read_rest();
    std::cout << std::endl;
    if (!ok)
        return -1;
    // A name that is no attribute is most often a typo, and without it the verdict may be wrong.
    if (!names_known())
        return -1;
    // The steps are worth making one by one only where someone watches them.
    if (step_hook)
        chase();
    else
        fixpoint();
    return lossless();
}
