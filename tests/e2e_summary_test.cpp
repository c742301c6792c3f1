// e2e_summary_test.cpp: whole runs of the program: the table of many files (--osszesito).
#include "e2e.h"

namespace e2e
{
namespace
{

// A teacher's pile: one line a file, in UTF-8 with its mark where standard output is a file, the
// answers of the files read, the refusal of each file refused with its line, the warnings
// counted; a name that a spreadsheet would take for a formula given a ', one with ";" or a quote
// quoted. No output file and no page is written; the status is 1 where any file is refused.
TEST(Summary, TableOfManyFiles)
{
    fs::path dir = fresh_dir("lossless-summary");
    spit(dir / "hallgato1.txt", "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n");
    spit(dir / "hallgato2.txt", "A,B\nB,C\n\nB=>C\n");
    spit(dir / "hallgato3.txt", "A,B\nB,C\n\nA->B\n");
    spit(dir / "hallgato4.txt", "A,B \nB ,C\n\nb->C\n");
    spit(dir / "=mind;ketto.txt", "A,B\nB,C\n\nB->C\n\nx->y\n");
    spit(dir / "ures.txt", "");
    // A refusal whose name has two thousand parts: its field is cut at 200 bytes, where a
    // character would be cut, before it.
    spit(dir / "hosszu.txt", "Á,Bé\nBé,C\n\nÁ->" + repeat("Á Bé ", 1000) + "\n");
    std::vector<std::string> args = {"--osszesito",   "hallgato1.txt", "hallgato2.txt",
                                     "hallgato3.txt", "hallgato4.txt", "=mind;ketto.txt",
                                     "ures.txt",      "nincs.txt",     "hosszu.txt"};
    if (!windows()) {
        spit(dir / "a \"b\".txt", "A,B\nB,C\n\nB->C\n");
        args.push_back("a \"b\".txt");
    }
    std::string out, err;
    EXPECT_EQ(run_program(dir, args, "", out, err), 1);
    ASSERT_EQ(out.compare(0, 3, "\xEF\xBB\xBF"), 0) << out;
    EXPECT_EQ(out.find("\r\n") != std::string::npos, windows()) << out;
    std::vector<std::vector<std::string>> rows = csv_rows(out.substr(3));
    std::vector<std::vector<std::string>> want = {
        {"fájl", "veszteségmentes", "függőségőrző", "komponensek", "attribútumok", "függőségek",
         "figyelmeztetések", "hiba"},
        {"hallgato1.txt", "igen", "nem", "5", "5", "5", "0", ""},
        {"hallgato2.txt", "", "", "", "", "", "0",
         "a függőségből hiányzik a nyíl (->): a sorban \"=>\" áll; a nyíl egy kötőjel és egy "
         "\">\" (4. sor)"},
        {"hallgato3.txt", "nem", "igen", "2", "3", "1", "0", ""},
        {"hallgato4.txt", "", "", "", "", "", "2", "ismeretlen attribútum: \"b\" (4. sor)"},
        {"'=mind;ketto.txt", "igen", "igen", "2", "3", "1", "1", ""},
        // An empty file is read, and said to be one.
        {"ures.txt", "nem", "igen", "0", "0", "0", "1", "üres fájl"},
        {"nincs.txt", "", "", "", "", "", "0", "nem nyitható meg olvasásra"},
    };
    ASSERT_EQ(rows.size(), want.size() + 1 + (windows() ? 0 : 1)) << out;
    std::vector<std::string> cut = rows[want.size()];
    rows.erase(rows.begin() + static_cast<long>(want.size()));
    const std::string name = repeat("Á Bé ", 8) + "… (7000 bájt)";
    const std::string whole = "ismeretlen attribútum: \"" + name +
                              "\" (az attribútumokat vessző választja el: \"" + name +
                              "\" helyett Á,Bé,Á,Bé,Á … és még 1995 rész?) (4. sor)";
    ASSERT_EQ(cut.size(), 8u);
    EXPECT_EQ(cut[0], "hosszu.txt");
    const std::string &field = cut[7];
    EXPECT_LE(field.size(), 200u);
    EXPECT_GE(field.size(), 197u);
    EXPECT_EQ(field.substr(field.size() - 3), "…");
    EXPECT_EQ(whole.compare(0, field.size() - 3, field, 0, field.size() - 3), 0) << field;
    EXPECT_NE(static_cast<unsigned char>(whole[field.size() - 3]) & 0xC0, 0x80) << field;
    if (!windows())
        want.push_back({"a \"b\".txt", "igen", "igen", "2", "3", "1", "0", ""});
    EXPECT_EQ(rows, want) << out;
    // The warnings and the refusals on standard error, as a run gives them.
    EXPECT_NE(err.find("lossless: =mind;ketto.txt:6: figyelmeztetés: "), std::string::npos) << err;
    EXPECT_NE(err.find("lossless: hallgato2.txt:4: a függőségből hiányzik"), std::string::npos);
    for (const fs::directory_entry &e : fs::directory_iterator(dir))
        EXPECT_TRUE(e.path().extension() == ".txt" || e.path().filename().string()[0] == '.')
            << e.path();
    // Every file read: status 0. The options it can't go with, and a table of no file.
    EXPECT_EQ(run_program(dir, {"--osszesito", "hallgato3.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(run_program(dir, {"--osszesito", "-t", "hallgato3.txt"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: az --osszesito mellé nem adható -t vagy --html\n"));
    EXPECT_EQ(run_program(dir, {"--html", "--osszesito"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: az --osszesito mellé nem adható -t vagy --html\n"));
    EXPECT_EQ(run_program(dir, {"--osszesito"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: nincs megadva fájl\n"));
    EXPECT_EQ(out, "");
    // A table written over one of its files (> hallgato3.txt): that file is refused in its row,
    // not read as the table the run writes.
    EXPECT_EQ(
        ended(started(dir, {"--osszesito", "hallgato3.txt", "hallgato1.txt"}, "hallgato3.txt")), 1);
    rows = csv_rows(slurp(dir / "hallgato3.txt").substr(3));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"hallgato3.txt", "", "", "", "", "", "0",
                                                 "ugyanaz a fájl, mint a szabványos kimenet"}));
    EXPECT_EQ(rows[2][1], "igen");
    fs::remove_all(dir);
}

// Beside "=": every first character a spreadsheet takes for a formula is given a ', "@" and "+"
// too; a control character of a file's name is written out, so that no terminal that shows the
// table reads it as a command.
TEST(Summary, NamesNeitherFormulasNorCommands)
{
    fs::path dir = fresh_dir("lossless-summary-names");
    std::vector<std::string> args = {"--osszesito"}, first = {"fájl"};
    for (const char *name : {"@x.txt", "+x.txt"}) {
        spit(dir / name, OVERVIEW);
        args.push_back(name);
        first.push_back(std::string("'") + name);
    }
    if (!windows()) {
        spit(dir / "x\x1B[31m.txt", OVERVIEW);
        args.push_back("x\x1B[31m.txt");
        first.push_back("x\\x1B[31m.txt");
    }
    std::string out, err;
    EXPECT_EQ(run_program(dir, args, "", out, err), 0) << err;
    std::vector<std::string> got;
    for (const std::vector<std::string> &row : csv_rows(out.substr(3)))
        got.push_back(row[0]);
    EXPECT_EQ(got, first) << out;
    fs::remove_all(dir);
}

// On Windows, whose shells leave * and ? to the program, it expands them itself, in the folder
// named, sorted by name, and leaves the shortcut's outputs out.
TEST(Summary, PatternsOnWindows)
{
    if (!windows())
        GTEST_SKIP() << "the shells of Linux expand the patterns";
    fs::path dir = fresh_dir("lossless-summary-patterns");
    fs::create_directory(dir / "ki");
    for (const char *name : {"b.txt", "a.txt", "C.TXT", "a.eredmeny.txt", "notes.md"})
        spit(dir / "ki" / name, "A,B\nB,C\n\nB->C\n");
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"--osszesito", "ki\\*.txt", "nincs*.txt"}, "", out, err), 1);
    std::vector<std::vector<std::string>> rows = csv_rows(out.substr(3));
    std::vector<std::string> files;
    for (size_t r = 1; r < rows.size(); r++)
        files.push_back(rows[r][0]);
    EXPECT_EQ(files,
              (std::vector<std::string>{"ki\\a.txt", "ki\\b.txt", "ki\\C.TXT", "nincs*.txt"}))
        << out;
    fs::remove_all(dir);
}

} // namespace
} // namespace e2e
