// chase_equiv_test.cpp: the chase, with the bookkeeping that skips what can't change a cell,
// against a literal transcription of the steps, which does every comparison and every equating, on
// many generated tableaux and on the hardest inputs that a search finds.
#include "support.h"

#include "search.h"
#include "tableau.h"

#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace
{

using Grid = std::string[ROWS][COLS];

// literal_equate: step by step, the equating of a row group on column c of g
bool literal_equate(Grid &g, const int *group, int n, int c)
{
    std::string smallest = g[group[0]][c];
    for (int i = 0; i < n; i++)
        if (g[group[i]][c] < smallest)
            smallest = g[group[i]][c];
    bool changed = false;
    for (int i = 0; i < n; i++) {
        std::string old = g[group[i]][c];
        if (old == smallest)
            continue;
        for (int r = 1; r < sorm; r++) {
            if (g[r][c] == old) {
                g[r][c] = smallest;
                changed = true;
            }
        }
    }
    return changed;
}

// literal_chase: every pass, every dependency, every pivot, every later row, every column of
// both lists; returns the passes
int literal_chase(Grid &g)
{
    int passes = 0;
    bool changed;
    do {
        changed = false;
        for (int d = 0; d < fd_count; d++) {
            for (int k = 1; k < sorm; k++) {
                int group[ROWS];
                int n = 0;
                for (int l = k + 1; l < sorm; l++) {
                    bool agree = true;
                    for (int i = 0; lhs_cols[d][i] != 0; i++)
                        agree = agree && g[k][lhs_cols[d][i]] == g[l][lhs_cols[d][i]];
                    if (agree && n == 0)
                        group[n++] = k;
                    if (agree)
                        group[n++] = l;
                }
                for (int i = 0; n > 0 && rhs_cols[d][i] != 0; i++)
                    changed = literal_equate(g, group, n, rhs_cols[d][i]) || changed;
            }
        }
        passes++;
    } while (changed);
    return passes;
}

// reverse_chain: 29 components that all hold column 1 and together hold columns 1 … 50, and
// the dependencies 49 -> 50, 48 -> 49, … 1 -> 2, each side its column 99 times
void reverse_chain()
{
    init_tabla();
    sorm = 30;
    oszlm = 51;
    for (int c = 1; c < oszlm; c++)
        tabla[0][c] = "A" + std::to_string(c);
    for (int r = 1; r < sorm; r++) {
        tabla[r][1] = "0";
        tabla[r][r <= 20 ? 2 * r : r + 21] = "0";
        if (r <= 20)
            tabla[r][2 * r + 1] = "0";
    }
    fd_count = 49;
    for (int d = 0; d < fd_count; d++) {
        for (int k = 0; k < SIDE - 1; k++) {
            lhs_cols[d][k] = 49 - d;
            rhs_cols[d][k] = 50 - d;
        }
        lhs_cols[d][SIDE - 1] = 0;
        rhs_cols[d][SIDE - 1] = 0;
    }
    make_sides();
}

// copy_grid: the cells of from into to
void copy_grid(const Grid &from, Grid &to)
{
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < COLS; c++)
            to[r][c] = from[r][c];
}

// expect_cells: every cell of the tableau is the one in want
void expect_cells(const Grid &want, const char *chase)
{
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < COLS; c++)
            ASSERT_EQ(tabla[r][c], want[r][c]) << chase << ", cell " << r << "," << c;
}

// smaller_number: true when symbol a has the smaller number, "0" the smallest
bool smaller_number(const std::string &a, const std::string &b)
{
    return std::stoi(a) < std::stoi(b);
}

// expect_classes: the tableau's cells fall into the classes of want in every column (two cells
// equal exactly when they are equal in want), and each class is named by the symbol of the
// smallest number that its cells held in start
void expect_classes(const Grid &want, const Grid &start)
{
    for (int c = 1; c < oszlm; c++) {
        for (int r = 1; r < sorm; r++) {
            std::string name = start[r][c];
            for (int l = 1; l < sorm; l++) {
                ASSERT_EQ(tabla[r][c] == tabla[l][c], want[r][c] == want[l][c])
                    << "step by step, rows " << r << " and " << l << ", column " << c;
                if (want[l][c] == want[r][c] && smaller_number(start[l][c], name))
                    name = start[l][c];
            }
            ASSERT_EQ(tabla[r][c], name) << "step by step, cell " << r << "," << c;
        }
    }
}

// expect_same_as_literal: chases the tableau step by step, comparing the passes and the classes
// of every column with the literal steps (the step-by-step chase names a class by number, the
// literal steps byte by byte), and the verdict with the literal steps' own; the chased cells
// stay
void expect_same_as_literal()
{
    static Grid start, literal;
    copy_grid(tabla, start);
    copy_grid(tabla, literal);
    int expected = literal_chase(literal);
    ASSERT_EQ(chase(), expected);
    expect_classes(literal, start);
    int verdict = lossless();
    static Grid chased;
    copy_grid(tabla, chased);
    copy_grid(literal, tabla);
    EXPECT_EQ(lossless(), verdict);
    copy_grid(start, tabla);
    // Two components have a test by closures alone, which must give the chase's verdict, when
    // every attribute is in a component, as in every tableau read from a file.
    bool covered = true;
    for (int c = 1; c < oszlm; c++)
        covered = covered && (start[1][c] == "0" || start[2][c] == "0");
    if (sorm == 3 && covered) {
        comps_from_tableau();
        EXPECT_EQ(two_part_side() > 0 ? 1 : 0, verdict);
    }
    copy_grid(chased, tabla);
}

// The groups that agree on a left side are found column by column, each group split by its
// symbols; the trace names them in the order of their first rows all the same: here A leaves
// r1, r3, r4 and r2, r5, and B then r3, r4 and r2, r5.
TEST_F(Run, StepsListTheirGroupsInTheOrderOfTheirFirstRows)
{
    init_tabla();
    sorm = 6;
    oszlm = 4;
    const char *rows[] = {"", "0 1 1", "2 2 2", "0 3 3", "0 3 4", "2 2 5"};
    for (int r = 1; r < sorm; r++) {
        std::istringstream cells(rows[r]);
        for (int c = 1; c < oszlm; c++)
            cells >> tabla[r][c];
    }
    tabla[0][1] = "A";
    tabla[0][2] = "B";
    tabla[0][3] = "C";
    fd_count = 1;
    int lhs[] = {1, 2, 0}, rhs[] = {3, 0};
    std::copy(lhs, lhs + 3, lhs_cols[0]);
    std::copy(rhs, rhs + 2, rhs_cols[0]);
    make_sides();
    watch_chase();
    chase();
    recording = false;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].groups, (std::vector<uint32_t>{1u << 2 | 1u << 5, 1u << 3 | 1u << 4}));
}

TEST_F(Run, ChaseMatchesTheLiteralStepsOnTheReverseChain)
{
    reverse_chain();
    expect_same_as_literal();
    EXPECT_EQ(lossless(), 1);
}

TEST_F(Run, ChaseMatchesTheLiteralStepsOnGeneratedTableaux)
{
    std::mt19937 gen(8);
    for (int iter = 0; iter < 400; iter++) {
        SCOPED_TRACE(iter);
        init_tabla();
        int attrs = 1 + static_cast<int>(gen() % (iter % 4 == 0 ? 50 : 8));
        sorm = 1 + static_cast<int>(gen() % (iter % 4 == 0 ? 30 : 9));
        oszlm = attrs + 1;
        // Sparse components leave many row symbols, so that groups and chains form.
        for (int r = 1; r < sorm; r++)
            for (int c = 1; c < oszlm; c++)
                if (gen() % 3 == 0)
                    tabla[r][c] = "0";
        fd_count = static_cast<int>(gen() % (iter % 4 == 0 ? FDS + 1 : 6));
        for (int d = 0; d < fd_count; d++) {
            random_list(gen, lhs_cols[d], attrs, iter % 8 == 0 ? SIDE - 1 : 3);
            random_list(gen, rhs_cols[d], attrs, iter % 8 == 0 ? SIDE - 1 : 3);
        }
        make_sides();
        expect_same_as_literal();
    }
}

// Small cases, where a shortcut of the bookkeeping that random large tableaux never reach shows:
// a seeded sample of a million decompositions of up to 4 components over up to 4 attributes,
// each with up to 3 dependencies of one or two attributes a side (of 15^4 decompositions and
// 10^6 sets of dependencies, too many to run them all), the chase against the literal steps,
// cells and verdict: with symbols of one digit, the order by number is the order of bytes.
TEST_F(Run, ChaseMatchesTheLiteralStepsOnAMillionSmallCases)
{
    std::mt19937 gen(25);
    static Grid literal;
    int lossless_seen = 0;
    for (int iter = 0; iter < 1000000; iter++) {
        int attrs = 1 + static_cast<int>(gen() % 4);
        sorm = 2 + static_cast<int>(gen() % 4);
        oszlm = attrs + 1;
        for (int r = 1; r < sorm; r++) {
            unsigned in = 1 + gen() % ((1u << attrs) - 1); // a component holds an attribute
            for (int c = 1; c < oszlm; c++)
                literal[r][c] = tabla[r][c] = in >> (c - 1) & 1 ? "0" : std::to_string(r);
        }
        fd_count = static_cast<int>(gen() % 4);
        for (int d = 0; d < fd_count; d++) {
            random_list(gen, lhs_cols[d], attrs, 2);
            random_list(gen, rhs_cols[d], attrs, 2);
        }
        make_sides();
        literal_chase(literal);
        chase();
        bool same = true;
        for (int r = 1; r < sorm; r++)
            for (int c = 1; c < oszlm; c++)
                same = same && tabla[r][c] == literal[r][c];
        if (!same) {
            SCOPED_TRACE(iter);
            for (int r = 1; r < sorm; r++)
                for (int c = 1; c < oszlm; c++)
                    EXPECT_EQ(tabla[r][c], literal[r][c]) << "cell " << r << "," << c;
            return;
        }
        lossless_seen += lossless();
    }
    // Both verdicts come often, so that the cells compared are those of real chases.
    EXPECT_GT(lossless_seen, 100000);
    EXPECT_LT(lossless_seen, 900000);
}

// columns_of: the columns of a list up to its 0, each once
std::set<int> columns_of(const int *list)
{
    std::set<int> set;
    for (int k = 0; list[k] != 0; k++)
        set.insert(list[k]);
    return set;
}

// The inputs on which a short climb makes each chase work hardest; the file text of each must
// read as the search loads it, its sides padded with repeats.
TEST_F(Run, ChasesMatchTheLiteralStepsOnTheSearchesHardestInputs)
{
    for (Work w : {Work::passes, Work::steps}) {
        for (unsigned seed : {0u, 1u}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(w)) + " " + std::to_string(seed));
            Shape s = climb(seed, 300, w);
            load_shape(s);
            static Grid loaded;
            copy_grid(tabla, loaded);
            std::vector<std::set<int>> sides;
            for (int d = 0; d < fd_count; d++) {
                sides.push_back(columns_of(lhs_cols[d]));
                sides.push_back(columns_of(rhs_cols[d]));
            }
            ASSERT_TRUE(load(shape_text(s)));
            ASSERT_TRUE(read_deps());
            expect_cells(loaded, "read from the text");
            ASSERT_EQ(fd_count, 51);
            for (int d = 0; d < fd_count; d++) {
                EXPECT_EQ(columns_of(lhs_cols[d]), sides[2 * d]) << d;
                EXPECT_EQ(columns_of(rhs_cols[d]), sides[2 * d + 1]) << d;
            }
            expect_same_as_literal();
        }
    }
}

} // namespace
