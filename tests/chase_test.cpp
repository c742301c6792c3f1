// chase_test.cpp: the chase and the lossless test, on worked cases and against the closure rule
// for two components.
#include "support.h"

#include "tableau.h"

#include <random>
#include <vector>

namespace
{

TEST_F(Run, ChaseTable)
{
    struct Case {
        const char *name;
        std::string text;
        int verdict;
        std::vector<std::string> rows; // the chased rows, where the case fixes them
    };
    std::string nine_ten;
    for (int i = 0; i < 8; i++)
        nine_ten += "Z\n";
    nine_ten += "Y\nY\nX\n\nY->X\n";
    const std::vector<Case> cases = {
        {"no dependencies, a component holds all", "A,B\nA\n\n", 1, {"0 0", "0 2"}},
        {"no dependencies, none holds all", "A,B\nB,C\n\n", 0, {"0 0 1", "2 0 0"}},
        {"a component holds all", "A,B,C\nA\n\nA->B\n", 1, {"0 0 0", "0 0 2"}},
        {"no components", "\n", 0, {}},
        {"shared key", "A,B\nB,C\n\nB->C\n", 1, {"0 0 0", "2 0 0"}},
        {"shared non-key", "A,B\nB,C\n\nA->B\n", 0, {"0 0 1", "2 0 0"}},
        // B->C replaces every "1" of column C, row 1's too, outside the row group.
        {"replacement outside the group",
         "A\nA,B\nB,C\n\nA->C\nB->C\n",
         1,
         {"0 1 0", "0 0 0", "3 0 0"}},
        // Rows 1, 2 and rows 3, 4 agree on A in two groups that are never joined.
        {"separate groups", "A\nA\nB\nB\n\nA->A\nB->A\n", 0, {"0 1", "0 2", "3 0", "3 0"}},
        // C->A has two groups in the first pass; the second gives row 4 "0" in A, and in the
        // next pass row 4 joins rows 1 and 2 on A,B.
        {"second group of C->A",
         "A,B\nA,B\nA,C\nB,C\n\nA,B->C\nC->A\n",
         1,
         {"0 0 0", "0 0 0", "0 3 0", "0 0 0"}},
        {"right side repeats the left", "A,B\nB,C\n\nB->B\n", 0, {"0 0 1", "2 0 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        err.str("");
        ASSERT_TRUE(load(c.text));
        EXPECT_EQ(read_and_chase(), c.verdict) << err.str();
        // The textbook cases hold no slip; only a decomposition without dependencies is warned of.
        if (c.text.find("->") != std::string::npos) {
            EXPECT_EQ(err.str(), "");
        }
        if (c.rows.empty())
            continue;
        ASSERT_EQ(sorm, static_cast<int>(c.rows.size()) + 1);
        for (int r = 1; r < sorm; r++)
            EXPECT_EQ(cells(r), c.rows[r - 1]) << "row " << r;
    }
    // Symbols are ordered by number, not byte by byte (where "10" comes before "9"): the row
    // group of rows 9 and 10 takes the smaller index, "9", in column X, in two passes.
    ASSERT_TRUE(load(nine_ten));
    EXPECT_EQ(read_and_chase(), 0);
    EXPECT_EQ(tabla[9][3], "9");
    EXPECT_EQ(tabla[10][3], "9");
    EXPECT_EQ(tabla[8][3], "8");
    ASSERT_TRUE(load(nine_ten));
    ASSERT_TRUE(read_deps());
    EXPECT_EQ(chase(), 2);
}

TEST_F(Run, ChasePassCounts)
{
    struct Case {
        const char *text;
        int passes;
    };
    const Case cases[] = {
        {"\n", 1},                            // no components
        {"A,B\n\n", 1},                       // no dependencies
        {"A,B\nB,C\n\nB->C\n", 2},            // one change, then a quiet pass
        {"A\nA,B\nB,C\n\nA->C\nB->C\n", 2},   // both changes fall in the first pass
        {"A,B\nB,C\nC,D\n\nC->D\nB->C\n", 3}, // B->C makes C->D apply only in the second
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(load(c.text));
        ASSERT_TRUE(read_deps());
        EXPECT_EQ(chase(), c.passes);
    }
}

// An unknown name is refused after the echo, with a hint where one is plain; a slip in the
// line is warned of as it is read.
TEST_F(Run, UnknownNameIsRefusedAfterTheEcho)
{
    const std::string at4 = "lossless: " + inp_name.string() + ":4: ";
    const std::string blank = " név elején vagy végén szóköz vagy tabulátor áll (talán ";
    struct Case {
        const char *deps;
        std::string err;
        std::string echo;
    };
    const Case cases[] = {
        {"A->B\nA->b\n",
         "lossless: " + inp_name.string() + ":5: ismeretlen attribútum: \"b\" (talán \"B\"?)\n",
         "1;  => 2; \n1;  => -1; \n\n"},
        {"B ->C\n",
         at4 + "figyelmeztetés: a \"B \"" + blank + "\"B\"?)\n" + at4 +
             "ismeretlen attribútum: \"B \" (talán \"B\"?)\n",
         "-1;  => 3; \n\n"},
        {"A->B,\n",
         at4 + "figyelmeztetés: üres név: két vessző egymás után, vagy vessző a sor elején vagy " +
             "végén\n" + at4 + "ismeretlen attribútum: \"\" (vessző a sor végén?)\n",
         "1;  => 2; -1; \n\n"},
        {"A\t->B\n",
         at4 + "figyelmeztetés: az \"A\\t\"" + blank + "\"A\"?)\n" + at4 +
             "ismeretlen attribútum: \"A\\t\" (talán \"A\"?)\n",
         "-1;  => 2; \n\n"},
        {"A->\x01\x7F\n",
         at4 + "figyelmeztetés: a \"\\x01\\x7F\" névben vezérlőkarakter áll\n" + at4 +
             "ismeretlen attribútum: \"\\x01\\x7F\"\n",
         "1;  => -1; \n\n"},
        {"x->B\ny->B\n", at4 + "ismeretlen attribútum: \"x\"\n", "-1;  => 2; \n-1;  => 2; \n\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deps);
        out.str("");
        err.str("");
        ASSERT_TRUE(load(std::string("A,B\nB,C\n\n") + c.deps));
        EXPECT_EQ(read_and_chase(), -1);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(out.str(), c.echo);
    }
}

// closure: the attributes, as a bit set, that x determines under the dependencies
unsigned closure(unsigned x, const std::vector<std::pair<unsigned, unsigned>> &fds)
{
    for (bool grew = true; grew;) {
        grew = false;
        for (auto &fd : fds) {
            if ((fd.first & x) == fd.first && (fd.second & ~x) != 0) {
                x |= fd.second;
                grew = true;
            }
        }
    }
    return x;
}

// names_of: the attributes of a bit set as a comma list, their names A, B, C …
std::string names_of(unsigned set, int n)
{
    std::string s;
    for (int a = 0; a < n; a++)
        if (set & (1u << a))
            s += (s.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + a));
    return s;
}

TEST_F(Run, TwoComponentsAgreeWithTheClosureRule)
{
    std::mt19937 gen(20261220);
    for (int iter = 0; iter < 3000; iter++) {
        int n = 2 + static_cast<int>(gen() % 6);
        unsigned all = (1u << n) - 1;
        unsigned r1 = 0, r2 = 0;
        while (r1 == 0 || r2 == 0 || (r1 | r2) != all) {
            r1 = gen() & all;
            r2 = gen() & all;
        }
        std::vector<std::pair<unsigned, unsigned>> fds;
        std::string text = names_of(r1, n) + "\n" + names_of(r2, n) + "\n\n";
        for (int f = static_cast<int>(gen() % 5); f > 0; f--) {
            unsigned lhs = 0, rhs = 0;
            while (lhs == 0 || rhs == 0) {
                lhs = gen() & gen() & all;
                rhs = gen() & gen() & all;
            }
            fds.push_back({lhs, rhs});
            text += names_of(lhs, n) + "->" + names_of(rhs, n) + "\n";
        }
        unsigned common = closure(r1 & r2, fds);
        int expected = ((r1 & ~r2 & ~common) == 0 || (r2 & ~r1 & ~common) == 0) ? 1 : 0;
        out.str("");
        ASSERT_TRUE(load(text));
        ASSERT_EQ(read_and_chase(), expected) << text;
    }
}

} // namespace
