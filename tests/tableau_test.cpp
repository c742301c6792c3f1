// tableau_test.cpp: the tableau's start, the column lookup and the reading of the components.
#include "support.h"

#include "tableau.h"

#include <sys/stat.h>
#include <vector>

namespace
{

// names: n distinct attribute names a1 … an, joined by commas
std::string names(int from, int n)
{
    std::string s;
    for (int i = from; i < from + n; i++)
        s += (i > from ? "," : "") + ("a" + std::to_string(i));
    return s;
}

// lines: n lines, line i holding name i
std::string lines(int n)
{
    std::string s;
    for (int i = 1; i <= n; i++)
        s += "a" + std::to_string(i) + "\n";
    return s;
}

// header: the attribute names of the header row, joined by '|'
std::string header()
{
    std::string s;
    for (int c = 1; c < oszlm; c++)
        s += (c > 1 ? "|" : "") + tabla[0][c];
    return s;
}

TEST_F(Run, InitialTableauHoldsRowSymbols)
{
    EXPECT_EQ(tabla[0][0], "T");
    for (int c = 1; c < COLS; c++)
        EXPECT_EQ(tabla[0][c], "0") << c;
    for (int r = 1; r < ROWS; r++)
        for (int c = 0; c < COLS; c++)
            ASSERT_EQ(tabla[r][c], std::to_string(r)) << r << "," << c;
    EXPECT_EQ(tabla[12][50], "12");
    EXPECT_EQ(tabla[30][0], "30");
    EXPECT_EQ(sorm, 0);
    EXPECT_EQ(oszlm, 0);
}

TEST_F(Run, KeresFindsExactNamesInAttributeColumnsOnly)
{
    EXPECT_EQ(keres(tabla[0], "T"), -1); // before the decomposition there is no column
    ASSERT_TRUE(load("A,B,C\n\n"));
    struct {
        const char *name;
        int col;
    } rows[] = {
        {"A", 1},   {"B", 2},  {"C", 3}, {"b", -1}, // case counts
        {" B", -1},                                 // blanks count
        {"D", -1},  {"T", -1},                      // stands only in the label column
        {"0", -1},                                  // stands only past the last attribute
        {"", -1},
    };
    for (auto &row : rows)
        EXPECT_EQ(keres(tabla[0], row.name), row.col) << '"' << row.name << '"';
}

TEST_F(Run, KeresFindsOddNamesOnceTheyAreAttributes)
{
    ASSERT_TRUE(load("0,T,\n\n"));
    EXPECT_EQ(keres(tabla[0], "0"), 1);
    EXPECT_EQ(keres(tabla[0], "T"), 2);
    EXPECT_EQ(keres(tabla[0], ""), 3);
}

TEST_F(Run, KeresWithNoAttributes)
{
    ASSERT_TRUE(load("\n"));
    EXPECT_EQ(oszlm, 1);
    EXPECT_EQ(keres(tabla[0], "0"), -1);
    EXPECT_EQ(keres(tabla[0], ""), -1);
}

TEST_F(Run, DecompositionTable)
{
    struct Case {
        const char *name;
        std::string text;
        std::string header; // attribute names joined by '|'
        int oszlm;
        std::vector<std::string> rows; // the cells of rows 1 … sorm-1
    };
    const std::vector<Case> cases = {
        {"two components", "A,B\nB,C\n\nB->C\n", "A|B|C", 4, {"0 0 1", "2 0 0"}},
        {"four attributes", "A,B,C\nC,D\n\nA,B->C,D\n", "A|B|C|D", 5, {"0 0 0 1", "2 2 0 0"}},
        {"blank after comma", "A, B\n\n", "A| B", 3, {"0 0"}},
        {"two commas", "A,,B\n\n", "A||B", 4, {"0 0 0"}},
        {"final comma", "A,B,\n\n", "A|B|", 4, {"0 0 0"}},
        {"leading comma", ",A\n\n", "|A", 3, {"0 0"}},
        {"name twice in a line", "A,A\n\n", "A", 2, {"0"}},
        {"name in two lines", "A,B\nB\nC\n\n", "A|B|C", 4, {"0 0 1", "2 0 2", "3 3 0"}},
        {"case counts", "a,A\n\n", "a|A", 3, {"0 0"}},
        {"a blank is a name", " \n\n", " ", 2, {"0"}},
        {"empty first line", "\nA,B\n", "", 1, {}},
        {"empty file", "", "", 1, {}},
        {"no separator", "A,B\nB,C\n", "A|B|C", 4, {"0 0 1", "2 0 0"}},
        {"no final line feed", "A,B\nB,C", "A|B|C", 4, {"0 0 1", "2 0 0"}},
        {"CR LF", "A,B\r\nB,C\r\n\r\nB->C\r\n", "A|B|C", 4, {"0 0 1", "2 0 0"}},
        {"lone CR kept inside", "A\rB\n\n", "A\rB", 2, {"0"}},
        {"line of blanks is no separator", "A\n \nB\n\n", "A| |B", 4, {"0 1 1", "2 0 2", "3 3 0"}},
        {"odd names", "0,T\n\n", "0|T", 3, {"0 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(c.text)) << err.str();
        EXPECT_EQ(header(), c.header);
        EXPECT_EQ(sorm, static_cast<int>(c.rows.size()) + 1);
        EXPECT_EQ(oszlm, c.oszlm);
        for (int r = 1; r < sorm; r++)
            EXPECT_EQ(cells(r), c.rows[r - 1]) << "row " << r;
        EXPECT_EQ(str, "");
    }
}

TEST_F(Run, DecompositionLeavesInputAtDependencies)
{
    ASSERT_TRUE(load("A,B,C\nC,D\n\nA,B->C,D\nrest\n"));
    EXPECT_EQ(sorm, 3);
    EXPECT_EQ(oszlm, 5);
    for (int r = 1; r <= 3; r++)
        EXPECT_EQ(tabla[r][0], "r") << r;
    EXPECT_EQ(tabla[4][0], "4");
    EXPECT_EQ(cells(3), "3 3 3 3");
    std::string next;
    ASSERT_TRUE(input_line(next));
    EXPECT_EQ(next, "A,B->C,D");
}

// The component lines are read in blocks, name by name: a comma, a line feed or a CR LF at a
// block's end or cut by it, a name longer than a block or two (followed through windows of the
// mapping, or through blocks), one that ends the file, read as anywhere else, and the
// dependencies read from just behind the section.
TEST_P(Reads, ComponentNamesAcrossBlocks)
{
    for (const std::string &before : {std::string(), std::string("a,b\n")})
        for (size_t size : {BLOCK - 3, BLOCK - 2, BLOCK - 1, BLOCK, BLOCK + 1, 2 * BLOCK + 5})
            for (std::string sep : {",", "\n", "\r\n", "\r,", "\r\r\n"}) {
                std::string name(size - before.size(), 'N');
                SCOPED_TRACE(before + std::to_string(size) + " " + (sep == "," ? "," : "eol"));
                err.str("");
                ASSERT_TRUE(load(before + name + sep + "B\nB,C\n\nB->C\n"));
                // The CR of a CR LF goes, any other stays with its name.
                std::string first = name + (sep[0] == '\r' && sep != "\r\n" ? "\r" : "");
                std::string heading = (before.empty() ? "" : "a|b|") + first + "|B|C";
                EXPECT_EQ(header(), heading);
                int rows = (before.empty() ? 2 : 3) + (sep.back() == '\n' ? 1 : 0);
                EXPECT_EQ(sorm, rows + 1);
                ASSERT_TRUE(read_deps()) << err.str();
                EXPECT_EQ(fd_count, 1);
                EXPECT_EQ(list_text(lhs_cols[0]), std::to_string(oszlm - 2));
                // A CR left in a name is warned of, as a control character.
                EXPECT_EQ(err.str().find("vezérlőkarakter") != std::string::npos,
                          first.back() == '\r')
                    << err.str();
            }
    // A long name that ends the file, with a CR of its own or none.
    for (std::string end : {"", "\r"}) {
        std::string name(BLOCK + 3, 'N');
        err.str("");
        ASSERT_TRUE(load("A\n" + name + end));
        EXPECT_EQ(header(), "A|" + name + end);
        EXPECT_EQ(sorm, 3);
        EXPECT_TRUE(read_deps());
        EXPECT_NE(err.str().find(":2: figyelmeztetés: a komponensek után nincs függőség"),
                  std::string::npos)
            << err.str();
    }
}

// A long name is one attribute wherever it stands: cut by a block or a window, ended by a comma or
// by a CR LF whose CR is the last byte of 64 (the name's bytes are looked over 64 at a time as
// they are read), in a later line, and in a dependency, where it is looked up.
TEST_P(Reads, ALongNameIsOneAttributeWhereverItStands)
{
    for (size_t size : {size_t(127), BLOCK - 1, BLOCK + 63, 2 * BLOCK + 64})
        for (const std::string &before : {std::string(), std::string(61, 'a') + ","})
            for (std::string eol : {"\n", "\r\n"}) {
                SCOPED_TRACE(std::to_string(size) + " " + std::to_string(before.size()) +
                             (eol == "\n" ? " LF" : " CR LF"));
                std::string name(size, 'N');
                err.str("");
                ASSERT_TRUE(load(before + name + eol + "B," + name + ",C" + eol + eol + "B->" +
                                 name + eol));
                std::string a = before.empty() ? "" : before.substr(0, 61) + "|";
                EXPECT_EQ(header(), a + name + "|B|C");
                ASSERT_TRUE(read_deps()) << err.str();
                EXPECT_EQ(list_text(rhs_cols[0]), before.empty() ? "1" : "2");
                EXPECT_EQ(err.str(), "");
            }
}

TEST_F(Run, DecompositionLimits)
{
    const std::string in = inp_name;
    struct Case {
        const char *name;
        std::string text;
        std::string error; // empty when the file is read
    };
    const std::vector<Case> cases = {
        {"29 components", lines(29) + "\n", ""},
        {"29 components, no separator", lines(29), ""},
        {"30 components", lines(30) + "\n", in + ":30: legfeljebb 29 komponens lehet"},
        {"30 components, the last of 51 names", lines(29) + names(1, 51) + "\n",
         in + ":30: legfeljebb 29 komponens lehet"},
        {"50 attributes", names(1, 25) + "\n" + names(26, 25) + "\n\n", ""},
        {"51 attributes", names(1, 25) + "\n" + names(26, 26) + "\n\n",
         in + ":2: legfeljebb 50 különböző attribútum lehet"},
        {"50 names in a line", names(1, 50) + "\n\n", ""},
        {"51 names in a line", "x\n" + names(1, 50) + ",a1\n\n",
         in + ":2: egy sorban legfeljebb 50 név lehet"},
        {"51 names, all the same",
         "x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,"
         "x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x\n",
         in + ":1: egy sorban legfeljebb 50 név lehet"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        err.str("");
        bool ok = load(c.text);
        EXPECT_EQ(ok, c.error.empty());
        EXPECT_EQ(err.str(), c.error.empty() ? "" : "lossless: " + c.error + "\n");
    }
    // The rows and columns just inside the limits are the tableau's last ones.
    ASSERT_TRUE(load(lines(29) + "\n"));
    EXPECT_EQ(sorm, 30);
    EXPECT_EQ(tabla[29][29], "0");
    ASSERT_TRUE(load(names(1, 50) + "\n\n"));
    EXPECT_EQ(oszlm, 51);
    EXPECT_EQ(tabla[0][50], "a50");
}

TEST_F(Run, InputThatCannotBeRead)
{
    inp_name = path("missing.txt");
    EXPECT_FALSE(read_decomp());
    EXPECT_EQ(err.str(), "lossless: " + inp_name.string() + ": nem nyitható meg olvasásra\n");
    err.str("");
    inp_name = dir.string();
    EXPECT_FALSE(read_decomp());
    EXPECT_EQ(err.str(), "lossless: " + inp_name.string() + ": nem közönséges fájl\n");
}

} // namespace

namespace
{

// The file changed under the run, between two of its reads, once: by change
void (*change)() = nullptr;
void change_once()
{
    between_reads = nullptr;
    change();
}

// The input is read through the one handle that opened it, up to the size it had then: a file
// cut short while the run reads it (an editor saving it) is a read error, wherever the run
// stands; one renamed over it, or what it grows by, never reaches the run, whose copy is the
// file it opened, whole.
TEST_F(Run, TheInputIsTheFileOpenedAsItWas)
{
    const std::string head = "A,B\nB,C\n\nB->C\n\n";
    std::string tail;
    for (int i = 0; tail.size() < 3 * BLOCK; i++)
        tail += "line " + std::to_string(i) + " of notes\n";
    static std::string input, other;
    static std::string beside;
    beside = path("other.txt");
    input = head + tail;
    other = "X,Y\n\nX->Y\n" + std::string(4 * BLOCK, 'o');
    struct Case {
        const char *what;
        void (*change)();
        bool while_reading; // changed while the sections and the tail are read, else while copied
        bool refused;
    };
    const Case cases[] = {
        {"cut while the tail is read", [] { std::filesystem::resize_file(inp_name, 1000); }, true,
         true},
        {"cut while it is copied", [] { std::filesystem::resize_file(inp_name, 2 * BLOCK); }, false,
         true},
        {"another file renamed over it",
         [] {
             write_file(beside, other);
             std::filesystem::rename(beside, inp_name);
         },
         true, false},
        {"grown while it is copied",
         [] {
             std::ofstream f(inp_name, std::ios::binary | std::ios::app);
             f << "B->A\n";
         },
         false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        err.str("");
        change = c.change;
        write_file(inp_name, input);
        init_tabla();
        close_input();
        if (c.while_reading)
            between_reads = change_once;
        ASSERT_TRUE(read_decomp()) << err.str();
        ASSERT_EQ(read_and_chase(), 1);
        between_reads = change_once;
        EXPECT_EQ(write_report(1), !c.refused);
        EXPECT_EQ(err.str().find("olvasási hiba") != std::string::npos, c.refused) << err.str();
        if (!c.refused) {
            EXPECT_TRUE(read_file(out_name) == input + "\n\nvesztes\xE9gmentes");
        }
        // A refused copy leaves no file of its own beside the output.
        for (const auto &e : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".lossless-"), std::string::npos);
        between_reads = nullptr;
    }
}

} // namespace

// A new file is made beside the one it replaces, hidden and named for it and the program, with
// the bits that the caller's mask leaves; the mask is the caller's again after it.
TEST_F(Run, TheNewFileIsHiddenBesideItsTarget)
{
#ifdef _WIN32
    GTEST_SKIP() << "the mask of Linux";
#else
    Whole w;
    std::filesystem::path target = dir / "out.txt";
    mode_t caller = umask(027);
    ASSERT_TRUE(open_whole(target, std::ios::out, w));
    EXPECT_EQ(umask(caller), mode_t(027));
    EXPECT_EQ(w.temp.parent_path(), dir);
    EXPECT_EQ(w.temp.filename().string().rfind(".out.txt.lossless-", 0), 0u) << w.temp;
    w.out << "x";
    ASSERT_TRUE(close_whole(target, w));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
#endif
}
