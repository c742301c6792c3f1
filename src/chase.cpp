// chase.cpp: the chase over the tableau and the lossless test, with vm_e, which runs the
// dependency reader before them.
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

// to_ranks: ranks the symbols of the component rows' cells by number
static void to_ranks()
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
    std::sort(order, order + n, [](int a, int b) { return by_number(found[a], found[b]); });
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
// number
static void prepare()
{
    // A column given twice needs one comparison, and one equating: the second finds the
    // group's cells equal already.
    for (int d = 0; d < fd_count; d++) {
        distinct(lhs_cols[d], left[d]);
        distinct(rhs_cols[d], right[d]);
    }
    to_ranks();
}

// chase: applies the dependencies in order, pass after pass, until a pass changes no cell;
// returns the number of passes. After each application that changed a cell, step_hook (when
// set) sees the tableau as it then stands. Symbols are ordered by number, so that the smaller
// index wins as the trace shows it: the order picks which symbol names a merged class, never
// which cells are merged, so the verdict and the passes are those of any other order.
int chase()
{
    prepare();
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
    chase();
    return lossless();
}
