// deps_test.cpp: the dependency lines turned into column lists and echoed.
#include "support.h"

#include "tableau.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{

// Header: A 1, B 2, C 3, D 4, "A " 5, " B" 6.
const std::string DECOMP = "A,B,C\nC,D\nA , B\n\n";

// side: n names, all "A", joined by commas
std::string side(int n)
{
    std::string s = "A";
    for (int i = 1; i < n; i++)
        s += ",A";
    return s;
}

TEST_F(Run, DependencyLineTable)
{
    struct Case {
        const char *line;
        std::string left, right; // the column lists, entries joined by blanks
        std::string echo;
    };
    const std::vector<Case> cases = {
        {"A,B->C,D", "1 2", "3 4", "1; 2;  => 3; 4; \n"},
        {"A->B", "1", "2", "1;  => 2; \n"},
        {"A -> B", "5", "6", "5;  => 6; \n"},    // blanks belong to the names
        {"A-xB", "1", "2", "1;  => 2; \n"},      // any one character after "-" is skipped
        {"A->B->C", "1", "-1", "1;  => -1; \n"}, // one right name, "B->C"
        {"->B", "-1", "2", "-1;  => 2; \n"},     // the empty name is no attribute here
        {"A->", "1", "-1", "1;  => -1; \n"},
        {"->", "-1", "-1", "-1;  => -1; \n"},
        {"A,,B->C", "1 -1 2", "3", "1; -1; 2;  => 3; \n"},
        {"A->B,,C", "1", "2 -1", "1;  => 2; -1; \n"}, // the second name is ",C"
        {"A->B,", "1", "2 -1", "1;  => 2; -1; \n"},   // the second name is "\0"
        {"A,A->B", "1 1", "2", "1; 1;  => 2; \n"},
        {"a->b", "-1", "-1", "-1;  => -1; \n"},
        {"A->B\r", "1", "2", "1;  => 2; \n"}, // CR LF line end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        out.str("");
        ASSERT_TRUE(load(DECOMP + c.line + "\n"));
        ASSERT_TRUE(read_deps()) << err.str();
        ASSERT_EQ(fd_count, 1);
        EXPECT_EQ(list_text(lhs_cols[0]), c.left);
        EXPECT_EQ(list_text(rhs_cols[0]), c.right);
        EXPECT_EQ(out.str(), c.echo);
    }
}

TEST_F(Run, DependencySectionEnds)
{
    struct Case {
        const char *name;
        std::string deps; // what follows DECOMP, or the whole file where it starts with '!'
        int count;
        std::string echo; // what vm_e prints
    };
    const std::vector<Case> cases = {
        {"file ends after the separator", "", 0, "\n"},
        {"no separator", "!A,B\nB,C\n", 0, "\n"},
        {"no separator, no final line feed", "!A,B\nB,C", 0, "\n"},
        {"last line without line feed", "A->B\nB->C", 2, "1;  => 2; \n2;  => 3; \n\n"},
        {"final line feed", "A->B\nB->C\n", 2, "1;  => 2; \n2;  => 3; \n\n"},
        {"empty line ends the section", "A->B\n\nB->x\n", 1, "1;  => 2; \n\n"},
        {"CR LF", "A->B\r\n\r\nB->x\r\n", 1, "1;  => 2; \n\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        out.str("");
        ASSERT_TRUE(load(c.deps[0] == '!' ? c.deps.substr(1) : DECOMP + c.deps));
        EXPECT_GE(read_and_chase(), 0) << err.str();
        EXPECT_EQ(fd_count, c.count);
        EXPECT_EQ(out.str(), c.echo);
    }
}

TEST_F(Run, DependencyLimits)
{
    std::string many;
    for (int i = 0; i < 51; i++)
        many += "A->B\n";
    std::string echo;
    for (int i = 0; i < 51; i++)
        echo += "1;  => 2; \n";
    std::string ones;
    for (int i = 0; i < 99; i++)
        ones += "1; ";
    const std::string in = inp_name;
    const std::string LIKE_A_COMPONENT = " (komponensnek látszik: üres sor áll előtte?)";
    struct Case {
        const char *name;
        std::string deps;
        std::string error; // empty when the section is read
        std::string echo;  // what read_deps prints
    };
    const std::vector<Case> cases = {
        {"51 dependencies", many, "", echo},
        {"52 dependencies", many + "A->B\n", in + ":56: legfeljebb 51 függőség lehet", echo},
        {"99 names a side", side(99) + "->" + side(99) + "\n", "", ones + " => " + ones + "\n"},
        {"100 names left", side(100) + "->B\n",
         in + ":5: a függőség egy oldalán legfeljebb 99 név lehet", ""},
        {"100 names right", "A->B\nB->" + side(100) + "\n",
         in + ":6: a függőség egy oldalán legfeljebb 99 név lehet", "1;  => 2; \n"},
        // A line with no "-" at all looks like a component that an empty line cut off.
        {"no arrow", "A->B\nAB\n", in + ":6: a függőségből hiányzik a nyíl (->)" + LIKE_A_COMPONENT,
         "1;  => 2; \n"},
        {"arrow at the end", "A-\n", in + ":5: a függőségből hiányzik a nyíl (->)", ""},
        {"line of blanks", "  \n", in + ":5: a függőségből hiányzik a nyíl (->)" + LIKE_A_COMPONENT,
         ""},
        {"commas, no arrow", "A,B\n",
         in + ":5: a függőségből hiányzik a nyíl (->)" + LIKE_A_COMPONENT, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        out.str("");
        ASSERT_TRUE(load(DECOMP + c.deps));
        err.str(""); // the warning of the names with blanks in the decomposition
        EXPECT_EQ(read_deps(), c.error.empty());
        EXPECT_EQ(err.str(), c.error.empty() ? "" : "lossless: " + c.error + "\n");
        EXPECT_EQ(out.str(), c.echo);
    }
}

TEST_F(Run, NinetyNineNamesASideAreAllKept)
{
    ASSERT_TRUE(load(DECOMP + side(98) + ",B->" + side(98) + ",D\n"));
    ASSERT_TRUE(read_deps());
    EXPECT_EQ(lhs_cols[0][97], 1);
    EXPECT_EQ(lhs_cols[0][98], 2);
    EXPECT_EQ(lhs_cols[0][99], 0);
    EXPECT_EQ(rhs_cols[0][98], 4);
    EXPECT_EQ(rhs_cols[0][99], 0);
}

} // namespace

namespace
{

// Names that share their first and last eight bytes and differ in length or only in the middle:
// the look-up finds each as the column the components gave it, on either side, whatever the order
// the names come in.
TEST_F(Run, LongNamesAlikeAtBothEndsAreFound)
{
    std::mt19937 gen(40);
    for (int iter = 0; iter < 200; iter++) {
        SCOPED_TRACE(iter);
        std::vector<std::string> names;
        for (int k = 0; k < 12; k++) {
            std::string middle(gen() % 30, 'x');
            if (!middle.empty())
                middle[gen() % middle.size()] = static_cast<char>('a' + k);
            names.push_back("Hallgato" + middle + std::to_string(k % 3) + "_azonosito");
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        std::shuffle(names.begin(), names.end(), gen);
        std::string text;
        for (size_t i = 0; i < names.size(); i++)
            text += (i % 4 == 0 && i > 0 ? "\n" : i > 0 ? "," : "") + names[i];
        text += "\n\n";
        std::vector<std::pair<size_t, size_t>> deps;
        for (int d = 0; d < 10; d++) {
            size_t l = gen() % names.size(), r = gen() % names.size();
            deps.push_back({l, r});
            text += names[l] + "->" + names[r] + "\n";
        }
        ASSERT_TRUE(load(text));
        ASSERT_TRUE(read_deps());
        ASSERT_TRUE(names_known()) << err.str();
        for (int d = 0; d < fd_count; d++) {
            EXPECT_EQ(tabla[0][lhs_cols[d][0]], names[deps[d].first]);
            EXPECT_EQ(tabla[0][rhs_cols[d][0]], names[deps[d].second]);
        }
    }
}

} // namespace
