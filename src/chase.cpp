// chase.cpp: vm_e, the dependency reader, the chase over the tableau and the lossless test.
#include "tableau.h"

#include <iostream>

int lhs_cols[FDS][SIDE];
int rhs_cols[FDS][SIDE];
int fd_count = 0;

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
    list[k] = keres(tabla[0], name);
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

// echo_list: prints the entries of list up to its closing 0, each followed by "; "
static void echo_list(const int *list)
{
    for (int k = 0; list[k] != 0; k++)
        std::cout << list[k] << "; ";
}

// echo_dep: prints dependency d as its column numbers, on a line of its own
static void echo_dep(int d)
{
    echo_list(lhs_cols[d]);
    std::cout << " => ";
    echo_list(rhs_cols[d]);
    std::cout << std::endl;
}

// read_deps: reads the dependency lines that follow the decomposition on inp, up to an empty
// line or the end of the file, into the column lists, echoing each; false when refused
bool read_deps()
{
    fd_count = 0;
    unknown_line = 0;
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

// equate: gives the rows of group, n of them, the smallest of their symbols in column c, by
// replacing each of their other symbols in the whole column; true when a cell changed
static bool equate(const int *group, int n, int c)
{
    std::string smallest = tabla[group[0]][c];
    for (int i = 1; i < n; i++)
        if (tabla[group[i]][c] < smallest)
            smallest = tabla[group[i]][c];
    bool changed = false;
    for (int i = 0; i < n; i++) {
        std::string old = tabla[group[i]][c];
        if (old == smallest)
            continue;
        for (int r = 1; r < sorm; r++) {
            if (tabla[r][c] == old) {
                tabla[r][c] = smallest;
                changed = true;
            }
        }
    }
    return changed;
}

// agree: true when rows k and l hold equal symbols in every column of list
static bool agree(int k, int l, const int *list)
{
    for (int i = 0; list[i] != 0; i++)
        if (tabla[k][list[i]] != tabla[l][list[i]])
            return false;
    return true;
}

// apply_dep: for each pivot row, equates it and the later rows that agree with it on the left
// side of dependency d on every right-side column; true when a cell changed
static bool apply_dep(int d)
{
    bool changed = false;
    int group[ROWS];
    for (int k = 1; k < sorm; k++) {
        int n = 0;
        for (int l = k + 1; l < sorm; l++) {
            if (!agree(k, l, lhs_cols[d]))
                continue;
            if (n == 0)
                group[n++] = k;
            group[n++] = l;
        }
        for (int i = 0; n > 0 && rhs_cols[d][i] != 0; i++)
            changed = equate(group, n, rhs_cols[d][i]) || changed;
    }
    return changed;
}

// chase: applies the dependencies in order, pass after pass, until a pass changes no cell;
// returns the number of passes
int chase()
{
    int passes = 0;
    bool changed;
    // Every change puts a smaller symbol of the same column in place of another, so each
    // column runs out of symbols to replace and a pass that changes nothing comes.
    do {
        changed = false;
        for (int d = 0; d < fd_count; d++)
            changed = apply_dep(d) || changed;
        passes++;
    } while (changed);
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
        hiba(inp_name, unknown_line, "ismeretlen attribútum: \"" + visible(unknown_name) + "\"");
        return -1;
    }
    chase();
    return lossless();
}
