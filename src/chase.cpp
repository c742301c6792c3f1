// chase.cpp: the chase over the tableau and the lossless test, vm_e.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// The tableau chased: rows 1 … rows - 1, columns 1 … oszlm - 1.
static std::string (*cells)[COLS];
static int rows;
static bool record; // its steps go into steps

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
    for (int r = 1; r < rows; r++) {
        int first = n;
        for (int c = 1; c < oszlm; c++) {
            int k = first;
            while (k < n && found[k] != cells[r][c])
                k++;
            if (k == n)
                found[n++] = cells[r][c];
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
    for (int r = 1; r < rows; r++)
        for (int c = 1; c < oszlm; c++)
            held[r][c] = rank[r][c] = to_rank[rank[r][c]];
}

// start_same: the rows of each rank, from the ranks of the cells
static void start_same()
{
    static uint32_t by_rank[ROWS * COLS]; // the rows of each rank in the column at hand
    for (int c = 1; c < oszlm; c++) {
        for (int r = 1; r < rows; r++)
            by_rank[rank[r][c]] = 0;
        for (int r = 1; r < rows; r++)
            by_rank[rank[r][c]] |= 1u << r;
        for (int r = 1; r < rows; r++)
            same[c][r] = by_rank[rank[r][c]];
    }
}

// from_ranks: writes the symbols of the ranks back into the cells that changed
static void from_ranks()
{
    for (int r = 1; r < rows; r++)
        for (int c = 1; c < oszlm; c++)
            if (held[r][c] != rank[r][c]) {
                cells[r][c] = symbol[rank[r][c]];
                held[r][c] = rank[r][c];
            }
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

static uint32_t unequal[ROWS]; // the groups of the last application that did not agree on its
static int unequal_count;      // right side before it, as row sets; how many

// left_groups: the groups of two rows or more that agree on the left side of dependency d, as
// row sets in bits, in the order of their first rows; returns how many
static int left_groups(int d, uint32_t *groups)
{
    // All the rows start as one group, and each left-side column splits the groups by their
    // symbols there; a row left alone can't join a group again, so it is dropped at once.
    int n = rows > 2 ? 1 : 0;
    groups[0] = ((1u << rows) - 1) & ~1u;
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
    uint32_t groups[ROWS];
    int n = left_groups(d, groups);
    applied_at[d] = now;
    // A group may agree already, or come to agree by an earlier group's equating: the record
    // names those that did not agree before the application.
    unequal_count = 0;
    for (int g = 0; g < n && record; g++) {
        int first = __builtin_ctz(groups[g]);
        bool agree = true;
        for (int i = 0; right[d][i] != 0; i++)
            agree = agree && (groups[g] & ~same[right[d][i]][first]) == 0;
        if (!agree)
            unequal[unequal_count++] = groups[g];
    }
    bool changed = false;
    for (int g = 0; g < n; g++)
        for (int i = 0; right[d][i] != 0; i++)
            changed = equate(groups[g], right[d][i], now) || changed;
    return changed;
}

std::vector<Step> steps;
bool recording;

// record_step: the application of dependency d in pass, just made, into steps: its groups that
// did not agree, and the cells it changed, written back into the tableau
static void record_step(int pass, int d)
{
    Step s{pass, d, std::vector<uint32_t>(unequal, unequal + unequal_count), {}};
    // The application changed no column but those of the right side.
    for (int r = 1; r < rows; r++)
        for (int i = 0; right[d][i] != 0; i++) {
            int c = right[d][i];
            if (held[r][c] != rank[r][c]) {
                s.changes.push_back({r, c, cells[r][c], symbol[rank[r][c]]});
                cells[r][c] = symbol[rank[r][c]];
                held[r][c] = rank[r][c];
            }
        }
    steps.push_back(std::move(s));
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

// chase_on: applies the dependencies in order to tableau, of bound rows, pass after pass, until a
// pass changes no cell; returns the number of passes. Where recorded is set, each application
// that changed a cell is recorded in steps, with the tableau written as it then stands. Symbols are
// ordered by number, so that the smaller index wins as the trace shows it: the order picks which
// symbol names a merged class, never which cells are merged, so the verdict and the passes are
// those of any other order.
int chase_on(std::string (*tableau)[COLS], int bound, bool recorded)
{
    cells = tableau;
    rows = bound;
    record = recorded;
    to_ranks();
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
            if (record)
                record_step(passes + 1, d);
        }
        passes++;
    } while (changed);
    from_ranks();
    return passes;
}

// chase: the chase of the tableau read, recorded where recording is set
int chase()
{
    return chase_on(tabla, sorm, recording);
}

// full_row: the first row of tableau, of bound rows, that holds "0" in every attribute column,
// or 0
int full_row(const std::string (*tableau)[COLS], int bound)
{
    for (int r = 1; r < bound; r++) {
        int c = 1;
        while (c < oszlm && tableau[r][c] == "0")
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

// vm_e: chases the tableau and tests it: 1 when the decomposition is lossless, 0 when not
int vm_e()
{
    chase();
    return lossless();
}
