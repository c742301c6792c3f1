// slips_test.cpp: what a user sees of the file's encoding, of the names it holds and of its slips:
// the encoding that each byte sequence gives the file, every Hungarian letter of the single-byte
// code page in a warning and in the trace, names found by the name table, and the hints and
// warnings, one a line.
#include "support.h"

#include "tableau.h"

#include <random>
#include <vector>

namespace
{

// verdict_bytes: a whole run on text as the input file; the bytes of the verdict it writes
std::string verdict_bytes(const std::string &text);

// The encoding each byte sequence gives the file, in a name of "X…,B\nB,C\n\nB->C\n": UTF-8 gets
// the é of the verdict as C3 A9, any other file the single byte E9. A file is UTF-8 when it is
// valid UTF-8 and holds a character beyond ASCII, or starts with the mark.
TEST_F(Run, EncodingAtEveryBoundaryOfUtf8)
{
    struct Case {
        const char *what;
        std::string bytes; // in the first name
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"pure ASCII", "A", false},
        {"the mark, then ASCII",
         "\xEF\xBB\xBF"
         "A",
         true},
        {"the mark, then a Windows-1250 é", "\xEF\xBB\xBF\xE9", true}, // the mark decides
        {"two bytes, the smallest", "\xC2\x80", true},
        {"two bytes, the largest", "\xDF\xBF", true},
        {"overlong two bytes, C0", "\xC0\x80", false},
        {"overlong two bytes, C1", "\xC1\xBF", false},
        {"three bytes, the smallest", "\xE0\xA0\x80", true},
        {"overlong three bytes", "\xE0\x9F\xBF", false},
        {"below the surrogates", "\xED\x9F\xBF", true},
        {"a surrogate", "\xED\xA0\x80", false},
        {"three bytes, the largest", "\xEF\xBF\xBF", true},
        {"four bytes, the smallest", "\xF0\x90\x80\x80", true},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead F5", "\xF5\x80\x80\x80", false},
        {"lead F8", "\xF8\x90\x80\x80", false}, // its bits would make U+10000
        {"lead FF", "\xFF", false},
        {"a continuation byte alone", "\x80", false},
        {"a lead without its continuation", "\xC3(", false},
        {"a character cut by a comma", "X\xC3,\xA9", false}, // two names, neither UTF-8
        {"a continuation byte that is C0", "\xC3\xC0", false},
        {"é in Windows-1250", "\xE9", false},
        // Bytes looked at many at once: a byte beyond ASCII at the ends of the first of them and in
        // the bytes after; a byte that is no UTF-8 there makes the file single-byte, a later é or
        // not.
        {"é at the first byte", "\xC3\xA9XXXXXXXXXXX", true},
        {"Windows-1250 é at the first byte", "\xE9XXXXXXXXXXXXX\xC3\xA9", false},
        {"Windows-1250 é at the eighth byte", "XXXXXXX\xE9XXXXXX\xC3\xA9", false},
        {"Windows-1250 é at the ninth byte", "XXXXXXXX\xE9XXXXX\xC3\xA9", false},
        {"Windows-1250 é at the end of a 32-byte block",
         std::string(24, 'X') + "\xE9XXXXXXX\xC3\xA9", false},
        {"é in the tail", "XXXXXXXXXXXX\xC3\xA9", true},
        {"Windows-1250 é in the tail", "XXXXXXXXXXXXXX\xE9", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.bytes + ",B\nB,C\n\nB->C\n";
        EXPECT_EQ(verdict_bytes(text), c.utf8 ? "vesztes\xC3\xA9gmentes" : "vesztes\xE9gmentes");
    }
}

// Sixteen bytes of ASCII and characters of two or three bytes are looked at at once: wherever
// the sixteen begin, a text of such letters and signs is UTF-8, with the leads E0 and ED, looked
// at one by one, among them; and a byte that is no UTF-8 among them makes the file single-byte:
// a continuation byte alone, a lead without its continuations, before a letter's lead or a line
// feed, an overlong form, a surrogate.
TEST_F(Run, EncodingSixteenBytesAtOnce)
{
    const std::string head = "A,B\nB,C\n\nB->C\n\n";
    const std::string letters =
        "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr"
        "\xC3\xB3g\xC3\xA9p, \xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90\n";
    const std::string signs = "\xE2\x80\x9E\xE2\x82\xAC\xE2\x80\x93\xE2\x80\x9D\xE4\xB8\xAD\n";
    for (size_t at = 0; at < 16; at++) {
        const std::string before = head + std::string(at, 'x');
        SCOPED_TRACE(at);
        for (const std::string good :
             {"", "\xE2\x82\xAC", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xF0\x9F\x98\x80"}) {
            EXPECT_EQ(verdict_bytes(before + letters + good + letters), "vesztes\xC3\xA9gmentes");
            EXPECT_EQ(verdict_bytes(before + signs + good + signs + signs),
                      "vesztes\xC3\xA9gmentes");
        }
        for (const std::string bad : {"\xB0", "\xC3x", "\xC3", "\xC3\n", "\xC1\xA9", "\xE2\x82x",
                                      "\xE2\x82\n", "\xE2", "\xE0\x9F\xBF", "\xED\xA0\x80"}) {
            EXPECT_EQ(verdict_bytes(before + letters + bad + letters), "vesztes\xE9gmentes") << bad;
            EXPECT_EQ(verdict_bytes(before + signs + bad + signs + signs), "vesztes\xE9gmentes")
                << bad;
        }
    }
}

// Long texts, in pieces of any size as the blocks of a tail are: text of characters of every
// length (the leads E0, ED, F0 and F4 at their bounds among them, ASCII rare or most) is UTF-8,
// wherever the pieces cut them, and a text of ASCII with one such character; one byte sequence
// that is no UTF-8 anywhere among them makes the text single-byte.
TEST_P(Reads, EncodingOfLongTextsInPieces)
{
    const std::vector<std::string> good = {"a",
                                           "\n",
                                           "-",
                                           "\xC2\x80",
                                           "\xC3\xA1",
                                           "\xC5\x91",
                                           "\xDF\xBF",
                                           "\xE0\xA0\x80",
                                           "\xE2\x82\xAC",
                                           "\xED\x9F\xBF",
                                           "\xEE\x80\x80",
                                           "\xEF\xBF\xBF",
                                           "\xF0\x90\x80\x80",
                                           "\xF0\x9F\x98\x80",
                                           "\xF4\x8F\xBF\xBF"};
    const std::vector<std::string> bad = {"\x80",
                                          "\xBF",
                                          "\xC3",
                                          "\xE2\x82",
                                          "\xE2",
                                          "\xC0\x80",
                                          "\xC1\xBF",
                                          "\xE0\x9F\xBF",
                                          "\xED\xA0\x80",
                                          "\xF0\x8F\xBF\xBF",
                                          "\xF4\x90\x80\x80",
                                          "\xF5\x80\x80",
                                          "\xF5\x80\x80\x80",
                                          "\xF7\xBF\xBF\xBF",
                                          "\xF8\x88\x80\x80\x80",
                                          "\xFF",
                                          "\xF0\x9F\x98",
                                          "\xC3\xA9\xA9"};
    // verdict: whether the text is UTF-8, looked at in pieces of at most most bytes, by the check
    // that takes sixteen bytes at a time; the check of a byte at a time must agree
    std::mt19937 gen(5);
    auto verdict = [&](const std::string &text, size_t most) {
        Utf8Scan wide, narrow;
        for (size_t at = 0; at < text.size();) {
            // Each piece in memory of its own, as a block read is.
            size_t n = std::min<size_t>(1 + gen() % most, text.size() - at);
            std::vector<char> piece(text.begin() + at, text.begin() + at + n);
            scan_utf8(wide, piece.data(), n);
            scan_utf8_bytes(narrow, piece.data(), n);
            at += n;
        }
        end_scan(wide);
        end_scan(narrow);
        EXPECT_EQ(wide.bad, narrow.bad) << text;
        EXPECT_EQ(wide.multibyte || wide.bad, narrow.multibyte || narrow.bad) << text;
        return !wide.bad && wide.multibyte;
    };
    for (int round = 0; round < 300; round++) {
        SCOPED_TRACE(round);
        std::vector<std::string> chars;
        size_t ascii = round % 4 == 0 ? 1 : 3; // of the first three kinds, whose share varies
        for (size_t bytes = 0; bytes < 100 + gen() % 1500;) {
            const std::string &ch = gen() % 4 < ascii ? good[gen() % 3] : good[gen() % good.size()];
            chars.push_back(ch);
            bytes += ch.size();
        }
        chars.push_back("\xC3\xA9");
        std::string text;
        for (const std::string &ch : chars)
            text += ch;
        size_t most = round % 3 == 0 ? 16 : round % 3 == 1 ? 300 : text.size();
        ASSERT_TRUE(verdict(text, most)) << text;
        const std::string &wrong = bad[round % bad.size()];
        size_t at = gen() % chars.size();
        chars.insert(chars.begin() + static_cast<long>(at), wrong);
        text.clear();
        for (const std::string &ch : chars)
            text += ch;
        EXPECT_FALSE(verdict(text, most)) << at << " of " << chars.size() << ": " << text;
    }
    // One character beyond ASCII among 64-byte stretches of ASCII, in one piece.
    const std::string ascii(200, 'x');
    for (size_t at : {2, 63, 64, 65, 127, 128, 130})
        EXPECT_TRUE(verdict(ascii.substr(0, at) + "\xC5\x91" + ascii, 1000)) << at;
    EXPECT_FALSE(verdict(ascii + ascii, 1000));
}

std::string verdict_bytes(const std::string &text)
{
    write_file(inp_name.string(), text);
    init_tabla();
    close_input();
    if (!read_input() || vm_e() != 1)
        return "refused";
    if (!write_report(1))
        return "not written";
    std::string out = read_file(out_name.string());
    return out.substr(out.rfind('\n') + 1);
}

// Every letter of the Hungarian alphabet in Windows-1250, in a warning and in the trace, as the
// UTF-8 of the letter; the code page's holes as \xNN, and a three-byte character (€) whole.
// A name of many parts, each an attribute or not, stretches of it repeated over and over and
// then changed: its hint lists the first five parts and counts the rest exactly where every part
// is an attribute, and is none where one is not.
TEST_F(Run, HintCountsEveryPartOfARepeatingName)
{
    std::mt19937 gen(29);
    const std::vector<std::string> parts = {"A", "B", "AB", "A", "X"},
                                   seps = {" ", ";", "\t", "  ", "; "};
    for (int round = 0; round < 300; round++) {
        SCOPED_TRACE(round);
        std::string name;
        std::vector<std::string> split;
        bool known = true;
        while (split.size() < 8 + gen() % 60) {
            // A stretch of one to three parts, then repeated up to forty times.
            std::vector<std::string> stretch;
            std::string text;
            for (size_t k = 0, n = 1 + gen() % 3; k < n; k++) {
                stretch.push_back(parts[gen() % (round % 3 == 0 ? 5 : 4)]);
                text += stretch.back() + seps[gen() % seps.size()];
            }
            for (size_t r = 0, times = 1 + gen() % 40; r < times; r++) {
                name += text;
                split.insert(split.end(), stretch.begin(), stretch.end());
            }
        }
        name += "B";
        split.push_back("B");
        for (const std::string &part : split)
            known = known && part != "X";
        err.str("");
        ASSERT_TRUE(load("A,B,AB\nB,C\n\nA->" + name + "\n"));
        EXPECT_EQ(read_and_chase(), -1);
        std::string first = split[0];
        for (size_t k = 1; k < 5; k++)
            first += "," + split[k];
        std::string hint =
            "helyett " + first + " … és még " + std::to_string(split.size() - 5) + " rész?)";
        EXPECT_EQ(err.str().find(hint) != std::string::npos, known) << name << "\n" << err.str();
        EXPECT_EQ(err.str().find(" rész?)") != std::string::npos, known) << err.str();
    }
}

TEST_F(Run, Windows1250LettersShownRight)
{
    const std::string letters = "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB"
                                "\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB";
    const std::string shown_letters = "áéíóöőúüűÁÉÍÓÖŐÚÜŰ";
    ASSERT_TRUE(load(letters + " ,B\x81\x98\x80\nB\x81\x98\x80,C\n\nB\x81\x98\x80->C\n"));
    watch_chase();
    EXPECT_EQ(read_and_chase(), 1);
    const std::string at1 = "lossless: " + inp_name.string() + ":1: figyelmeztetés: ";
    EXPECT_EQ(err.str(), at1 + "az \"" + shown_letters + " \" név elején vagy végén szóköz vagy " +
                             "tabulátor áll (talán \"" + shown_letters + "\"?)\n");
    out.str("");
    print_trace(1);
    recording = false;
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
              "Oszlopok: 1 = " + shown_letters + " , 2 = B\\x81\\x98€, 3 = C");
}

// A component name is looked over sixteen bytes at a time: a slip among the first sixteen of a
// long one is found as in a short one.
TEST_F(Run, SlipsAmongTheFirstBytesOfALongComponentName)
{
    const std::string rest(30, 'x');
    const std::pair<std::string, const char *> cases[] = {
        {"A\x7F" + rest, "névben vezérlőkarakter áll"},
        {"A-" + rest, "névben kötőjel áll"},
        {"A->" + rest, "sor komponens lett, nem függőség"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.second);
        err.str("");
        ASSERT_TRUE(load(c.first + ",C\nC,D\n\nC->D\n"));
        EXPECT_NE(err.str().find(":1: figyelmeztetés: az \""), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.second), std::string::npos) << err.str();
    }
}

// Names are found by the name table whatever they are: names that differ in their last byte
// only, short or long, and fifty names at once, each at its own column.
TEST_F(Run, EveryNameFindsItsOwnColumn)
{
    ASSERT_TRUE(load("AB,AC,A\nAC,ABC\n\nAC->AB\nA,ABC->AC\n"));
    ASSERT_TRUE(read_deps()) << err.str();
    EXPECT_EQ(out.str(), "2;  => 1; \n3; 4;  => 2; \n");
    // A and Á (Windows-1250 C1) are as long and differ in their last byte only.
    out.str("");
    ASSERT_TRUE(load("A,\xC1\n\xC1,B\n\n\xC1->B\nA->\xC1\n"));
    ASSERT_TRUE(read_deps()) << err.str();
    EXPECT_EQ(out.str(), "2;  => 3; \n1;  => 2; \n");
    // Components of long names alike but for one byte in their middle, one of them again.
    out.str("");
    const std::string x(20, 'x');
    const std::string l1 = x + "1" + x, l2 = x + "2" + x;
    ASSERT_TRUE(load(l1 + "," + l2 + "\n" + l2 + ",B\n\n" + l2 + "->" + l1 + "\nB->" + l2 + "\n"));
    EXPECT_EQ(oszlm, 4);
    ASSERT_TRUE(read_deps()) << err.str();
    EXPECT_EQ(out.str(), "2;  => 1; \n3;  => 2; \n");
    // Long names that share their first eight bytes, and one of just those eight.
    out.str("");
    ASSERT_TRUE(load("ABCDEFGHIJ,ABCDEFGHIK\nABCDEFGHIK,ABCDEFGH\n\nABCDEFGHIK->ABCDEFGHIJ\n"
                     "ABCDEFGH,ABCDEFGHIJ->ABCDEFGHIK,ABCDEFGHIJ\n"));
    ASSERT_TRUE(read_deps()) << err.str();
    EXPECT_EQ(out.str(), "2;  => 1; \n3; 1;  => 2; 1; \n");
    std::string names, echo;
    for (int n = 1; n <= 50; n++) {
        names += (n > 1 ? "," : "") + ("N" + std::to_string(n * 7919 % 1000));
        echo += std::to_string(n) + "; ";
    }
    out.str("");
    ASSERT_TRUE(load(names + "\nN919\n\n" + names + "->N919\n"));
    ASSERT_TRUE(read_deps()) << err.str();
    EXPECT_EQ(out.str(), echo + " => 1; \n");
}

// The hints of an unknown name, and the one warning a dependency line gets, its first slip's.
TEST_F(Run, HintsAndOneWarningALine)
{
    const std::string at4 = "lossless: " + inp_name.string() + ":4: ";
    struct Case {
        const char *what;
        std::string text;
        std::string err;
    };
    const std::vector<Case> cases = {
        // The attribute " B", with a blank, is the last one.
        {"an attribute with blanks around it", "A, B\n B\n\nA->B\n",
         at4 + "ismeretlen attribútum: \"B\" (talán \" B\"? a komponens sorában a vessző után "
               "szóköz áll)\n"},
        {"two slips, one warning", "A,B\nB,C\n\nA ,B ->C\n",
         at4 + "figyelmeztetés: az \"A \" név elején vagy végén szóköz vagy tabulátor áll (talán " +
             "\"A\"?)\n" + at4 + "ismeretlen attribútum: \"A \" (talán \"A\"?)\n"},
        {"DEL is a control character", "A,B\nB,C\n\nA->B\x7F\n",
         at4 + "figyelmeztetés: a \"B\\x7F\" névben vezérlőkarakter áll\n" + at4 +
             "ismeretlen attribútum: \"B\\x7F\"\n"},
        {"DEL among the first sixteen bytes of a long name",
         "A,B\nB,C\n\nA->B\x7F" + std::string(20, 'x') + "\n",
         at4 + "figyelmeztetés: a \"B\\x7F" + std::string(20, 'x') +
             "\" névben vezérlőkarakter áll\n" + at4 + "ismeretlen attribútum: \"B\\x7F" +
             std::string(20, 'x') + "\"\n"},
        {"a name of blanks only", "A,B\nB,C\n\nA->  \n",
         at4 + "figyelmeztetés: a \"  \" név csak szóközből vagy tabulátorból áll\n" + at4 +
             "ismeretlen attribútum: \"  \"\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        out.str("");
        ASSERT_TRUE(load(c.text));
        err.str(""); // the warnings of the components
        EXPECT_EQ(read_and_chase(), -1);
        EXPECT_EQ(err.str(), c.err);
    }
}

// A bare "-" is no arrow: after the dependency section and in a component line it is a character
// of the text, warned of only where it would cut a name on a left side.
TEST_F(Run, BareHyphenIsNoArrow)
{
    ASSERT_TRUE(load("A,B\nB,C\n\nB->C\n\nmegjegyzés: a-b, nem függőség\n"));
    EXPECT_EQ(read_and_chase(), 1);
    ASSERT_TRUE(write_report(1)); // the copy looks over the lines after the sections
    EXPECT_EQ(err.str(), "");
    err.str("");
    ASSERT_TRUE(load("A-B,C\nC,D\n\nC->D\n"));
    EXPECT_EQ(err.str(), "lossless: " + inp_name.string() +
                             ":1: figyelmeztetés: az \"A-B\" névben kötőjel áll: a függőségek bal "
                             "oldalán a kötőjel a nyíl kezdete\n");
}

} // namespace

namespace
{

// The file is read in windows of its mapping or in blocks: what their ends cut (a character, an
// arrow, a CR LF) reads as it does anywhere else. A name of the sections is read with its line; a
// warning that shows a name beyond ASCII has the whole file read in blocks first, for its encoding.
TEST_P(Reads, BlockBoundariesCutNothing)
{
    const std::string almost(BLOCK - 1, 'X'); // a block but one byte
    struct Case {
        const char *what;
        std::string name;
        bool utf8;
    };
    const Case names[] = {
        {"an é cut by the boundary", almost + "\xC3\xA9", true},
        {"a Windows-1250 é at the boundary, a UTF-8 é after it", almost + "\xE9\xC3\xA9", false},
        {"a Windows-1250 é in the second block", almost + "XXXXX\xE9", false},
        {"a four-byte character cut by the boundary", almost.substr(2) + "\xF0\x9F\x98\x80", true},
    };
    for (const Case &c : names) {
        SCOPED_TRACE(c.what);
        // The name "é " is warned of, and shown.
        err.str("");
        EXPECT_EQ(verdict_bytes(c.name + ",\xC3\xA9 ,B\nB,C\n\nB->C\n"),
                  c.utf8 ? "vesztes\xC3\xA9gmentes" : "vesztes\xE9gmentes");
        EXPECT_NE(err.str().find(c.utf8 ? "\"\xC3\xA9 \"" : "\"\xC4\x82\xC2\xA9 \""),
                  std::string::npos)
            << err.str();
    }
    // After the dependency section the tail starts a block: its arrow at the block's last byte.
    const std::string head = "A,B\nB,C\n\nB->C\n\n";
    for (const std::string &tail : {almost + "->\n", almost + "-\n>\n"}) {
        SCOPED_TRACE(tail.substr(BLOCK - 1));
        err.str("");
        ASSERT_TRUE(load(head + tail));
        EXPECT_EQ(read_and_chase(), 1);
        ASSERT_TRUE(write_report(1)); // the copy looks over the lines after the sections
        bool arrow = tail[BLOCK] == '>';
        EXPECT_EQ(err.str().find(":6: figyelmeztetés: a sor függőségnek látszik") !=
                      std::string::npos,
                  arrow)
            << err.str();
    }
    // The lines before an arrow of the tail are counted however many: runs of line feeds longer
    // than the counter's sixteen-byte sums hold, lines of text between them, a block boundary;
    // and a line with an arrow ends however far from it.
    err.str("");
    std::string text_lines;
    for (int i = 0; i < 3000; i++)
        text_lines += "ab\n";
    ASSERT_TRUE(load(head + std::string(5000, '\n') + "x->y" + std::string(100, 'z') + "\n" +
                     text_lines + std::string(70000, '\n') + std::string(100, 'a') + "->b\n"));
    EXPECT_EQ(read_and_chase(), 1);
    ASSERT_TRUE(write_report(1)); // the copy looks over the lines after the sections
    for (int line : {5006, 5006 + 3000 + 70000 + 1})
        EXPECT_NE(err.str().find(":" + std::to_string(line) + ": figyelmeztetés: a sor"),
                  std::string::npos)
            << line << "\n"
            << err.str();
    // A character of the tail cut by a block boundary, and one cut by the end of the file.
    const Case tails[] = {
        {"an é cut by the boundary", almost + "\xC3\xA9\n", true},
        {"a three-byte character cut after its first byte", almost + "\xE2\x82\xAC", true},
        {"a three-byte character cut after its second byte", almost.substr(1) + "\xE2\x82\xAC",
         true},
        {"a four-byte character cut after its third byte", almost.substr(2) + "\xF0\x9F\x98\x80",
         true},
        {"a Windows-1250 é after the boundary", almost + "\xC3\xA9\xE9", false},
        {"a lead at the end of the file", "\xC3\xA9\n\xC3", false},
        {"a lead at the end of a block and of the file", almost + "\xE2", false},
        {"a character cut by a line feed", "\xC3\n\xA9", false},
        {"a lead at the end of a block, no continuation after it", almost + "\xC3(\xC3\xA9", false},
        {"a lead at the end of a block, a block of ASCII, then a continuation byte",
         "\xC3\xA9" + almost.substr(2) + "\xC3" + std::string(BLOCK, 'x') + "\xA9\n", false},
    };
    for (const Case &c : tails) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(verdict_bytes(head + c.name),
                  c.utf8 ? "vesztes\xC3\xA9gmentes" : "vesztes\xE9gmentes");
    }
    // Nor does the end of a line of the sections join the halves of a character around it: here
    // each line of the sections that ends in C3 is followed by one that starts with A9.
    EXPECT_EQ(verdict_bytes("A,B,X\xC3\n\xA9,B,A\n\nA,B->X\xC3\n\n\xA9\n"), "vesztes\xE9gmentes");
    // The copy drops the CR of a CR LF, and only that, where a block ends between the two too: a
    // block of the tail, copied as it is read, and one of the whole file, copied after a reading
    // that stopped at the dependencies.
    for (const std::string &tail :
         {almost + "\r\nZ\rW\r", std::string(BLOCK - 1 - head.size(), 'Y') + "\r\nZ\rW\r"}) {
        ASSERT_TRUE(load(head + tail));
        const std::string copy =
            head + tail.substr(0, tail.find('\r')) + "\nZ\rW\r\n\nvesztes\xE9gmentes";
        ASSERT_EQ(read_and_chase(), 1);
        ASSERT_TRUE(write_report(1));
        EXPECT_EQ(read_file(out_name.string()), copy);
        ASSERT_TRUE(load(head + tail));
        ASSERT_TRUE(read_deps());
        ASSERT_TRUE(write_report(1));
        EXPECT_EQ(read_file(out_name.string()), copy);
    }
}

// utf16le: ASCII and the few letters of these tests as UTF-16 little-endian, with its mark
static std::string utf16le(const std::string &ascii, const std::string &then = "")
{
    std::string units = "\xFF\xFE";
    for (char ch : ascii)
        units += std::string{ch, '\0'};
    return units + then;
}

// A UTF-16 file whose pair of halves, or whose last CR LF, a block's end cuts wherever it falls:
// the pair is one character, and the verdict follows CR LF. Every place from one unit before to
// one after each boundary of the blocks' sizes is tried.
TEST_P(Reads, UnitsCutByABlockStayWhole)
{
    const std::string smile("\x3D\xD8\x00\xDE", 4); // U+1F600
    const std::string verdict =
        utf16le("\r\n\r\nvesztes", std::string("\xE9\x00", 2)) + utf16le("gmentes").substr(2);
    for (size_t around : {size_t(500), BLOCK / 2}) {
        for (size_t pad = around - 34; pad < around + 34; pad++) {
            SCOPED_TRACE(pad);
            std::string input = utf16le(std::string(pad, 'X')) + smile +
                                utf16le(",B\r\nB,C\r\n\r\nB->C\r\n").substr(2);
            ASSERT_TRUE(load(input)) << err.str();
            ASSERT_EQ(read_and_chase(), 1);
            ASSERT_TRUE(write_report(1));
            ASSERT_EQ(read_file(out_name.string()), input + verdict.substr(2));
            std::string tail =
                utf16le("A,B\r\nB,C\r\n\r\nB->C\r\n\r\n" + std::string(pad, 'x') + "\r\n");
            ASSERT_TRUE(load(tail)) << err.str();
            ASSERT_EQ(read_and_chase(), 1);
            ASSERT_TRUE(write_report(1));
            ASSERT_EQ(read_file(out_name.string()), tail + verdict.substr(2));
        }
    }
}

// The copy drops the CR of every CR LF and keeps every other CR, however close they stand: in
// random tails of one to three blocks, CR LF rare, everywhere, between empty lines only or with a
// lone CR among them, and a CR at every place of 64 bytes at once.
TEST_P(Reads, CopyDropsTheCrOfEveryCrLf)
{
    const std::string head = "A,B\nB,C\n\nB->C\n\n";
    std::mt19937 gen(11);
    for (int round = 0; round < 16; round++) {
        SCOPED_TRACE(round);
        const std::vector<std::string> pieces[] = {
            {"a line of notes\r\n", "x", "\r"},
            {"\r\n", "x\r\n", "\n", "\r"},
            {"\r\n"},
            {"\r\n", "\r\n", "\r\n", "\r\r\n", "\r"},
        };
        const std::vector<std::string> &from = pieces[round % 4];
        std::string tail;
        size_t size = BLOCK * (1 + gen() % 3) + gen() % 200;
        while (tail.size() < size)
            tail += from[gen() % from.size()];
        std::string copy;
        for (size_t i = 0; i < tail.size(); i++)
            if (!(tail[i] == '\r' && i + 1 < tail.size() && tail[i + 1] == '\n'))
                copy += tail[i];
        ASSERT_TRUE(load(head + tail));
        ASSERT_EQ(read_and_chase(), 1);
        ASSERT_TRUE(write_report(1));
        EXPECT_TRUE(read_file(out_name.string()) == head + copy + "\n\nvesztes\xE9gmentes");
    }
}

// A message shows a name of the sections in the encoding of the whole file, which may be settled
// by its last byte: the é of a warning on the first line is that of UTF-8 or, where the tail
// holds a byte that is no UTF-8, the two letters of Windows-1250. A refused run leaves the output
// alone, whatever it read.
TEST_P(Reads, MessagesShowNamesInTheWholeFilesEncoding)
{
    const std::string head = "A\xC3\xA9 ,B\nB,C\n\nB->C\n\n";
    struct Case {
        const char *what;
        std::string tail;
        bool utf8;
    };
    const Case cases[] = {
        {"no tail", "", true},
        {"a tail of UTF-8, a character cut by the first block's end",
         std::string(BLOCK - 1 - head.size(), 'x') + "\xC5\x91\n", true},
        {"a Windows-1250 é at the end of a long tail", std::string(2 * BLOCK, 'x') + "\xE9\n",
         false},
        {"a lead at the very end", "x\xC3", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        err.str("");
        EXPECT_EQ(verdict_bytes(head + c.tail),
                  c.utf8 ? "vesztes\xC3\xA9gmentes" : "vesztes\xE9gmentes");
        const std::string name = c.utf8 ? "A\xC3\xA9 " : "A\xC4\x82\xC2\xA9 "; // Ă and ©
        EXPECT_NE(err.str().find(":1: figyelmeztetés: az \"" + name + "\" név elején"),
                  std::string::npos)
            << err.str();
        // Refused at its last dependency, which names no attribute.
        write_file(out_name.string(), "kept");
        err.str("");
        ASSERT_TRUE(load("A\xC3\xA9,B\nB,C\n\nB->C\nB->A\xC3\xA9 \n\n" + c.tail));
        EXPECT_EQ(read_and_chase(), -1);
        EXPECT_NE(err.str().find(":5: ismeretlen attribútum: \"" + name + "\""), std::string::npos)
            << err.str();
        EXPECT_EQ(read_file(out_name.string()), "kept");
    }
    // A look ahead for the encoding from the first line, and the lines after it, beyond the
    // block at hand, still read.
    err.str("");
    const std::string long_name(300, 'X');
    EXPECT_EQ(verdict_bytes("A\xC3\xA9 ,B\nB," + long_name + "\n\nB->" + long_name + "\n"),
              "vesztes\xC3\xA9gmentes");
    EXPECT_NE(err.str().find(":1: figyelmeztetés: az \"A\xC3\xA9 \" név elején"), std::string::npos)
        << err.str();
}

// The lines after the dependencies are looked over where no copy follows to read them: a run
// refused for an unknown name, and one whose output can't be written; beyond the block at hand.
TEST_P(Reads, TheTailOfARunWithoutACopyIsLookedOver)
{
    const std::string notes = std::string(3 * BLOCK, 'x') + "\nA->C\n";
    auto not_read = [](int line) {
        return ":" + std::to_string(line) + ": figyelmeztetés: a sor függőségnek látszik";
    };
    err.str("");
    ASSERT_TRUE(load("A,B\nB,C\n\nB->C\nA->X\n\n" + notes));
    EXPECT_EQ(read_and_chase(), -1);
    EXPECT_NE(err.str().find(not_read(8)), std::string::npos) << err.str();
    const std::string at = not_read(7);
    err.str("");
    out_name = path("missing") + "/out.txt";
    ASSERT_TRUE(load("A,B\nB,C\n\nB->C\n\n" + notes));
    EXPECT_EQ(read_and_chase(), 1);
    EXPECT_FALSE(write_report(1));
    EXPECT_NE(err.str().find(at), std::string::npos) << err.str();
    EXPECT_LT(err.str().find(at), err.str().find("nem nyitható meg írásra")) << err.str();
}

// arrow_lines_of: the lines of text that hold an arrow, counted as a reader sees them
int arrow_lines_of(const std::string &text)
{
    int n = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        n += text.substr(start, end - start).find("->") != std::string::npos;
        start = end + 1;
    }
    return n;
}

// Past the twentieth warning the lines of the tail that hold an arrow are only counted, many
// bytes at a time: the count they leave out is that of the lines, whatever the tail, two
// arrows on a line, an arrow cut by a line feed or by any boundary of the bytes counted at once.
TEST_P(Reads, ArrowLinesOfALongTailAreCounted)
{
    const std::string head = "A,B\nB,C\n\nB->C\n\n";
    std::mt19937 gen(7);
    for (int round = 0; round < 24; round++) {
        SCOPED_TRACE(round);
        // Arrows are rare in some tails and everywhere in others.
        const std::string alphabet = round % 3 == 0   ? "->\nx"
                                     : round % 3 == 1 ? "-->\n"
                                                      : "xxxxxxx-\n>";
        std::string tail;
        size_t size = BLOCK * (1 + gen() % 3) + gen() % 200;
        while (tail.size() < size)
            tail += alphabet[gen() % alphabet.size()];
        err.str("");
        ASSERT_TRUE(load(head + tail));
        EXPECT_EQ(read_and_chase(), 1);
        ASSERT_TRUE(write_report(1)); // the copy looks over the lines after the sections
        int lines = arrow_lines_of(tail);
        ASSERT_GT(lines, 20);
        EXPECT_NE(
            err.str().find("további " + std::to_string(lines - 20) + " figyelmeztetés elhagyva"),
            std::string::npos)
            << lines << "\n"
            << err.str().substr(err.str().size() - 200);
    }
}

} // namespace

namespace
{

// The article as the word is read aloud: by its first letter; a symbol or an abbreviation by its
// letter's name; a number by its leading number; "a" before a blank or punctuation.
TEST(Article, AsTheWordIsReadAloud)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"E-mail", "az"},
        {"Adószám ", "az"},
        {"Név", "a"},
        {"név", "a"},
        {"Őrs", "az"},
        {"ügy", "az"},
        {"Élet", "az"},
        {"Zrt", "a"},
        // Symbols and abbreviations: a letter's name starts with a vowel for f l m n r s x y.
        {"r2", "az"},
        {"b10", "a"},
        {"A", "az"},
        {"B", "a"},
        {"F", "az"},
        {"x", "az"},
        {"Y1", "az"},
        {"FK", "az"},
        {"SQL", "az"},
        {"ZRT", "a"},
        {"Fk", "a"},
        {"R(A", "az"},
        // Numbers: öt…, egy, ezer, egymillió, egymilliárd; the rest with a consonant.
        {"1", "az"},
        {"5", "az"},
        {"50", "az"},
        {"500", "az"},
        {"1000", "az"},
        {"1234567", "az"},
        {"1000000000", "az"},
        {"10", "a"},
        {"15", "a"},
        {"100", "a"},
        {"12345", "a"},
        {"2", "a"},
        {"0", "a"},
        {"05", "a"},
        {"1a", "az"},
        // A blank, punctuation or another character first; what is written out is not read.
        {" A", "a"},
        {"(A", "a"},
        {",C", "a"},
        {"", "a"},
        {"\\x0D", "a"},
        {"C\\x0D", "a"},
        {"X\\uFEFF", "az"},
        {"A\\0B", "az"},
        {"Ωmega", "a"},
    };
    for (const auto &[word, want] : cases)
        EXPECT_EQ(article(word), want) << word;
}

} // namespace
