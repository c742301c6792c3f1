// chase.cpp: vm_e, the dependency reader, the chase over the tableau and the lossless test.
#include "tableau.h"

#include <algorithm>
#include <iostream>
#include <unordered_map>

int lhs_cols[FDS][SIDE];
int rhs_cols[FDS][SIDE];
int fd_count = 0;

// The attribute columns by name, 1-based as the echo prints them: what keres finds in the header
// row, without comparing every name of the row with each of the up to 51 x 2 x 99 names of the
// dependencies.
static std::unordered_map<std::string, int> columns;

static std::string unknown_name; // the first name of a dependency that is no attribute
static int unknown_line = 0;     // its line in the input file, 0 while every name is known

// dep_line: the input file's line of dependency d, after the component lines and the empty one
static int dep_line(int d)
{
    return sorm + 1 + d;
}

// put_name: stores the column of name at place k of list, and 0 behind it; false past the limit
static bool put_name(int *list, int k, const std::string &name)
{
    if (k == SIDE - 1) {
        hiba(inp_name, dep_line(fd_count),
             "a függőség egy oldalán legfeljebb " + std::to_string(SIDE - 1) + " név lehet");
        return false;
    }
    auto it = columns.find(name);
    list[k] = it == columns.end() ? -1 : it->second;
    list[k + 1] = 0;
    if (list[k] < 0 && unknown_line == 0) {
        unknown_name = name;
        unknown_line = dep_line(fd_count);
    }
    return true;
}

// scan_left: reads the left side of the dependency in str into lhs_cols[fd_count]; returns
// where the right side starts, just past the arrow's two characters, or -1 when refused
static int scan_left()
{
    std::string name;
    int k = 0;
    // The line's last character is never part of the left side: an arrow needs two.
    for (size_t i = 0; i + 1 < str.size(); i++) {
        if (str[i] != ',' && str[i] != '-') {
            name += str[i];
            continue;
        }
        if (!put_name(lhs_cols[fd_count], k++, name))
            return -1;
        if (str[i] == '-')
            return static_cast<int>(i) + 2;
        name.clear();
    }
    hiba(inp_name, dep_line(fd_count), "a függőségből hiányzik a nyíl (->)");
    return -1;
}

// scan_right: reads the right side of the dependency in str, from position p, into
// rhs_cols[fd_count]; false when refused
static bool scan_right(size_t p)
{
    std::string name;
    int k = 0;
    for (; p < str.size(); p++) {
        if (str[p] == ',') {
            if (!put_name(rhs_cols[fd_count], k++, name))
                return false;
            name.clear();
            p++;
        }
        // After a comma the next character is taken as it is, a comma too; past a comma that
        // ends the line it is the '\0' that str holds behind its last character.
        name += str[p];
    }
    return put_name(rhs_cols[fd_count], k, name);
}

// echo_list: the entries of list up to its closing 0, each followed by "; "
static std::string echo_list(const int *list)
{
    std::string s;
    for (int k = 0; list[k] != 0; k++) {
        s += std::to_string(list[k]);
        s += "; ";
    }
    return s;
}

// echo_dep: prints dependency d as its column numbers, on a line of its own
static void echo_dep(int d)
{
    std::cout << echo_list(lhs_cols[d]) + " => " + echo_list(rhs_cols[d]) << std::endl;
}

// read_deps: reads the dependency lines that follow the decomposition on inp, up to an empty
// line or the end of the file, into the column lists, echoing each; false when refused
bool read_deps()
{
    fd_count = 0;
    unknown_line = 0;
    columns.clear();
    for (int c = oszlm - 1; c > 0; c--)
        columns[tabla[0][c]] = c; // the lowest column of a name last, as keres finds it
    while (!inp.eof()) {
        if (!read_line(inp, str)) {
            hiba(inp_name, dep_line(fd_count), "olvasási hiba");
            return false;
        }
        if (str.empty())
            return true;
        if (fd_count == FDS) {
            hiba(inp_name, dep_line(fd_count),
                 "legfeljebb " + std::to_string(FDS) + " függőség lehet");
            return false;
        }
        int p = scan_left();
        if (p < 0 || !scan_right(p))
            return false;
        echo_dep(fd_count);
        fd_count++;
    }
    return true;
}

// visible: name with its control characters written out, for a message
static std::string visible(const std::string &name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : name) {
        if (ch >= 0x20 && ch != 0x7F)
            out += static_cast<char>(ch);
        else if (ch == '\t')
            out += "\\t";
        else if (ch == 0)
            out += "\\0";
        else
            out += std::string("\\x") + hex[ch >> 4] + hex[ch & 15];
    }
    return out;
}

// The chase's bookkeeping, so that it skips the work that can't change a cell.
static int left[FDS][COLS];   // the left side of each dependency, each column once, ended by 0
static int right[FDS][COLS];  // likewise the right sides
static long changed_at[COLS]; // the application during which column c last changed, 0: never
static long applied_at[FDS];  // the application that last began for dependency d, 0: none yet

// The chase compares symbols over and over; it works on their ranks in byte order within each
// column, which are equal and ordered as the symbols are, and writes the symbols back at the end.
static int rank[ROWS][COLS];           // rank[r][c]: the rank of cell (r, c)'s symbol in column c
static std::string symbol[COLS][ROWS]; // symbol[c][k]: the symbol of rank k in column c

// to_ranks: ranks the symbols of the component rows' cells, column by column
static void to_ranks()
{
    for (int c = 1; c < oszlm; c++) {
        int rows[ROWS];
        int n = 0;
        for (int r = 1; r < sorm; r++)
            rows[n++] = r;
        std::sort(rows, rows + n, [c](int a, int b) { return tabla[a][c] < tabla[b][c]; });
        int k = -1;
        for (int i = 0; i < n; i++) {
            if (k < 0 || tabla[rows[i]][c] != symbol[c][k])
                symbol[c][++k] = tabla[rows[i]][c];
            rank[rows[i]][c] = k;
        }
    }
}

// from_ranks: writes the symbols of the ranks back into the cells that changed
static void from_ranks()
{
    for (int r = 1; r < sorm; r++)
        for (int c = 1; c < oszlm; c++)
            if (tabla[r][c] != symbol[c][rank[r][c]])
                tabla[r][c] = symbol[c][rank[r][c]];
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

// equate: gives the rows of group, n of them, the smallest of their symbols in column c, by
// replacing each of their other symbols in the whole column; notes a change as application now
static bool equate(const int *group, int n, int c, long now)
{
    int smallest = rank[group[0]][c];
    for (int i = 1; i < n; i++)
        smallest = std::min(smallest, rank[group[i]][c]);
    bool changed = false;
    for (int i = 0; i < n; i++) {
        int old = rank[group[i]][c];
        if (old == smallest)
            continue;
        for (int r = 1; r < sorm; r++) {
            if (rank[r][c] == old) {
                rank[r][c] = smallest;
                changed = true;
            }
        }
    }
    if (changed)
        changed_at[c] = now;
    return changed;
}

// agree: true when rows k and l hold equal symbols in every column of set
static bool agree(int k, int l, const int *set)
{
    for (int i = 0; set[i] != 0; i++)
        if (rank[k][set[i]] != rank[l][set[i]])
            return false;
    return true;
}

// apply_dep: for each pivot row, equates it and the later rows that agree with it on the left
// side of dependency d on every right-side column, as application now; true when a cell changed
static bool apply_dep(int d, long now)
{
    bool changed = false;
    int group[ROWS];
    bool grouped[ROWS] = {}; // rows already in a group of this application
    applied_at[d] = now;
    for (int k = 1; k < sorm; k++) {
        // The left-side columns can't change while d is applied: a group agrees on them, so
        // equating one of them finds its cells equal. Agreement is then the same relation for
        // every pivot, and a pivot already grouped would equate part of a group already equal.
        if (grouped[k])
            continue;
        int n = 0;
        for (int l = k + 1; l < sorm; l++) {
            if (!agree(k, l, left[d]))
                continue;
            if (n == 0)
                group[n++] = k;
            group[n++] = l;
            grouped[l] = true;
        }
        for (int i = 0; n > 0 && right[d][i] != 0; i++)
            changed = equate(group, n, right[d][i], now) || changed;
    }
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

// chase: applies the dependencies in order, pass after pass, until a pass changes no cell;
// returns the number of passes
int chase()
{
    // A column given twice needs one comparison, and one equating: the second finds the
    // group's cells equal already.
    for (int d = 0; d < fd_count; d++) {
        distinct(lhs_cols[d], left[d]);
        distinct(rhs_cols[d], right[d]);
        applied_at[d] = 0;
    }
    for (int c = 0; c < COLS; c++)
        changed_at[c] = 0;
    to_ranks();
    long now = 0;
    int passes = 0;
    bool changed;
    // Every change puts a smaller symbol of the same column in place of another, so each
    // column runs out of symbols to replace and a pass that changes nothing comes.
    do {
        changed = false;
        for (int d = 0; d < fd_count; d++)
            if (!settled(d))
                changed = apply_dep(d, ++now) || changed;
        passes++;
    } while (changed);
    from_ranks();
    return passes;
}

// lossless: 1 when some component row holds "0" in every attribute column, else 0
int lossless()
{
    for (int r = 1; r < sorm; r++) {
        int c = 1;
        while (c < oszlm && tabla[r][c] == "0")
            c++;
        if (c == oszlm)
            return 1;
    }
    return 0;
}

// vm_e: reads and echoes the dependencies, chases the tableau and tests it: 1 when the
// decomposition is lossless, 0 when not, -1 when the input is refused
int vm_e()
{
    bool ok = read_deps();
    std::cout << std::endl;
    if (!ok)
        return -1;
    // A name that is no attribute is most often a typo, and without it the verdict may be wrong.
    if (unknown_line > 0) {
        hiba(inp_name, unknown_line,
             "ismeretlen attribútum: \"" + user_text(visible(unknown_name)) + "\"");
        return -1;
    }
    chase();
    return lossless();
}
