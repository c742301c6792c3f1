// e2e_page_test.cpp: whole runs of the program: the page (--html): where it goes, what the console
// says of it, its bytes against golden files, its tableaux in parts.
#include "e2e.h"

namespace e2e
{
namespace
{

// The page that --html writes: where it goes, what the console says of it, and its bytes, which
// are the same from every build but for the line ends. A golden page is in tests/pages.
struct PageRow {
    const char *name = "";
    std::vector<std::string> args = {};
    std::string input = ""; // the bytes of in.txt
    std::string out = "";   // standard output, the pause's message left out
    std::string err = "";   // standard error
    int status = 0;
    const char *page = nullptr;                     // the page's file, or null: no page anywhere
    const char *golden = nullptr;                   // its bytes in tests/pages, where checked
    void (*prepare)(const fs::path &dir) = nullptr; // more files for the case
};

const std::string AT_THE_PAGE = "A lépések weblapja: ";

// page_named: the console text with the page's full name, as the line of the page shows it, cut
// to the name within dir; that the name is whole is checked (Z:\tmp\…\ki.html under Wine)
std::string page_named(const std::string &out, const fs::path &dir)
{
    size_t at = out.find(AT_THE_PAGE);
    if (at == std::string::npos)
        return out;
    at += AT_THE_PAGE.size();
    size_t end = out.find_first_of("\r\n", at);
    std::string full = out.substr(at, end - at);
    std::string folder = windows() ? "" : (dir.string() + "/");
    size_t name = windows() ? full.rfind('\\') + 1 : folder.size();
    EXPECT_TRUE(windows() ? full.substr(0, 3) == "Z:\\" : full.compare(0, name, folder) == 0)
        << full;
    return out.substr(0, at) + full.substr(name) + out.substr(end);
}

const std::vector<PageRow> &page_rows()
{
    static const std::vector<PageRow> table = {
        {.name = "beside_the_output",
         .args = {"--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html"},
        {.name = "after_the_trace",
         .args = {"-t", "--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html"},
        {.name = "options_in_either_order",
         .args = {"--html", "--tablo", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html"},
        {.name = "output_without_an_extension",
         .args = {"--html", "in.txt", "ki"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "ki.html\n",
         .page = "ki.html"},
        {.name = "output_ending_in_html",
         .args = {"--html", "in.txt", "ki.html"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "ki.html.html\n",
         .page = "ki.html.html"},
        // The page would be the input file itself; in.txt is only the output here.
        {.name = "page_name_of_the_input",
         .args = {"--html", "in.html", "in.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "in.txt.html\n",
         .page = "in.txt.html",
         .prepare = [](const fs::path &d) { fs::copy_file(d / "in.txt", d / "in.html"); }},
        {.name = "replaces_an_old_page",
         .args = {"--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html",
         .prepare = [](const fs::path &d) { spit(d / "out.html", "old page"); }},
        // Ullman's example: five steps, one of them changing cells outside its group.
        {.name = "steps_and_preservation",
         .args = {"--html", "in.txt", "out.txt"},
         .input = "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
         .out = "1;  => 5; \n3;  => 5; \n5;  => 2; \n2; 4;  => 5; \n5; 4;  => 1; \n\n" +
                AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "ullman.html"},
        // Names are text on the page, never markup.
        {.name = "names_that_look_like_markup",
         .args = {"--html", "in.txt", "out.txt"},
         .input = "<script>alert(1)</script>,A&B\nA&B,\"C\"\n\nA&B->\"C\"\n",
         .out = "2;  => 3; \n\n" + AT_THE_PAGE + "out.html\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"<script>alert(1)</script>\" névben "
                "zárójel áll: "
                "a "
                "séma jelölését (R(…)) nem kell a fájlba írni, csak az attribútumokat\n",
         .page = "out.html",
         .golden = "markup.html"},
        {.name = "refused_run_writes_no_page",
         .args = {"--html", "in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nb->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"b\" (talán \"B\"?)\n",
         .status = 1,
         .page = nullptr},
        // Neither file is written when the page can't be.
        {.name = "page_that_cant_be_written",
         .args = {"--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: out.html: nem nyitható meg írásra\n",
         .status = 1,
         .page = nullptr,
         .prepare = [](const fs::path &d) { fs::create_directory(d / "out.html"); }},
    };
    return table;
}

// The page says what the console says: the row marked full in the final tableau is the row its
// proof names, where a component holds every attribute from the start and the chase fills
// another row too; and the copy of an input with UTF-8's mark shows no mark.
TEST(Pages, AgreeWithTheirProof)
{
    struct Case {
        const char *what;
        std::string input;
        int full; // the row that the proof names
    };
    const std::vector<Case> cases = {
        {"a component of every attribute after a row the chase fills", "A,B\nA,B,C\n\nA->C\n", 2},
        {"only the chase fills a row", "A,B\nB,C\n\nB->C\n", 1},
        {"the mark of UTF-8 first",
         "\xEF\xBB\xBF"
         "A,B\nB,C\n\nB->C\n",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-page-proof");
        spit(dir / "in.txt", c.input);
        std::string out, err;
        ASSERT_EQ(run_program(dir, {"-t", "--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
        std::string page = slurp(dir / "out.html");
        std::string final = page.substr(page.find("<h2>Végső tabló"));
        std::string marked = "<tr class=\"full\"><th>r" + std::to_string(c.full) + "</th>";
        EXPECT_NE(final.find(marked), std::string::npos) << final;
        EXPECT_EQ(final.find("<tr class=\"full\">"), final.rfind("<tr class=\"full\">"));
        EXPECT_NE(out.find("Az r" + std::to_string(c.full) + " sor"), std::string::npos) << out;
        EXPECT_EQ(page.find("\xEF\xBB\xBF"), std::string::npos) << "the mark on the page";
        fs::remove_all(dir);
    }
}

// A tableau wider than a printed page comes in parts, one table each, the columns in order, each
// part after the first marked as going on, with the row labels again: fifty columns of numbers.
TEST(Pages, WideTableauxComeInParts)
{
    std::string input;
    for (int i = 0; i < 50; i++)
        input += (i > 0 ? "," : "") + std::string("N") + std::to_string(100 + i);
    input += "\nN100\n\nN100->N101,N102\n";
    fs::path dir = fresh_dir("lossless-page-parts");
    spit(dir / "in.txt", input);
    std::string out, err;
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    std::string page = slurp(dir / "out.html");
    std::string first = page.substr(page.find("<h2>Kezdő tabló"));
    first = first.substr(0, first.find("</section>"));
    // The headers of the parts, in order: the column numbers 1 … 50, the names in their titles.
    std::vector<int> columns;
    int parts = 0;
    for (size_t at = 0; (at = first.find("<table class=\"tableau", at)) != std::string::npos;
         at++) {
        EXPECT_EQ(first.compare(at, 27, "<table class=\"tableau cont\"") == 0, parts > 0);
        parts++;
        size_t end = first.find("</tr>", at);
        for (size_t th = first.find("<th title=", at); th < end;
             th = first.find("<th title=", th + 1))
            columns.push_back(std::stoi(first.substr(first.find('>', th) + 1)));
        EXPECT_NE(first.find("<th>r2</th>", at), std::string::npos);
    }
    std::vector<int> all(50);
    for (int c = 0; c < 50; c++)
        all[c] = c + 1;
    EXPECT_EQ(columns, all);
    EXPECT_GE(parts, 3);
    EXPECT_NE(first.find("<th title=\"N149\">50</th>"), std::string::npos);
    // One step that changes 49 columns of 29 rows: each of them as wide as two symbols, old and
    // new, in the step's tableau and so in every part; by the page's measure (38 em a part) nine
    // parts, where the unchanged columns alone would take five.
    input.clear();
    for (int i = 0; i < 50; i++)
        input += (i > 0 ? ",N" : "N") + std::string(i < 10 ? "0" : "") + std::to_string(i);
    input += "\nN00\n";
    for (int i = 2; i < 29; i++)
        input += "N" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
    input += "\nN00->";
    for (int i = 1; i < 50; i++)
        input += (i > 1 ? ",N" : "N") + std::string(i < 10 ? "0" : "") + std::to_string(i);
    spit(dir / "in.txt", input + "\n");
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    page = slurp(dir / "out.html");
    first = page.substr(page.find("<h2>Kezdő tabló"));
    first = first.substr(0, first.find("</section>"));
    parts = 0;
    for (size_t at = 0; (at = first.find("<table class=\"tableau", at)) != std::string::npos; at++)
        parts++;
    EXPECT_EQ(parts, 9);
    // A chain of ten: each step changes another column, and no tableau is wider than its own
    // cells and one step's changes: every tableau is one table.
    std::string chain, deps;
    for (int i = 1; i < 10; i++) {
        chain += "X" + std::to_string(i) + ",X" + std::to_string(i + 1) + "\n";
        deps += "X" + std::to_string(i + 1) + "->X" + std::to_string(i) + "\n";
    }
    spit(dir / "in.txt", chain + "\n" + deps);
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    page = slurp(dir / "out.html");
    EXPECT_EQ(page.find("tableau cont"), std::string::npos);
    EXPECT_NE(page.find("<table class=\"tableau\">"), std::string::npos);
    fs::remove_all(dir);
}

// Beside the cases above: row ten's symbol with both its digits subscript; a part exactly as wide
// as the page holds its last column; the page's title and heading escaped like its text.
TEST(Pages, BesideTheirNeighbours)
{
    fs::path dir = fresh_dir("lossless-page-sides");
    spit(dir / "in.txt", "A,B\nA,B\nA,B\nA,B\nA,B\nA,B\nA,B\nA,B\nA,B\nA,C\nA,B,C\n\nA->B\n");
    std::string out, err;
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    EXPECT_NE(slurp(dir / "out.html").find("<p class=\"change\">B: b₁₀ -&gt; a (r10)</p>"),
              std::string::npos);
    // AB, then six names of seven letters: by the page's measure 38 em, the width of a part.
    spit(dir / "in.txt", "AB,Nev0001,Nev0002,Nev0003,Nev0004\nNev0004,Nev0005,Nev0006,Nev0007,"
                         "Nev0008\n\nNev0004->Nev0005\n");
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    EXPECT_NE(slurp(dir / "out.html").find(eol("<th>Nev0006</th></tr>\n<tr><th>r1</th>")),
              std::string::npos);
    // A chase of 77 steps whose only wide step, six columns changed at once, is the last: the
    // parts are as wide as the drawn steps make them, three, not as that step would.
    std::string late;
    for (int i = 1; i < 12; i++)
        late += "B" + std::to_string(i) + ",B" + std::to_string(i + 1) + "\n";
    for (int i = 2; i <= 12; i += 2)
        late += "A1,A" + std::to_string(i) + (i < 12 ? ",A" + std::to_string(i + 1) : "") + "\n";
    late += "A1,D1,D2,D3,D4,D5,D6\n\n";
    for (int i = 1; i < 12; i++)
        late += "B" + std::to_string(i + 1) + "->B" + std::to_string(i) + "\nB" +
                std::to_string(i) + "->B" + std::to_string(i + 1) + "\n";
    for (int i = 11; i >= 1; i--)
        late += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
    spit(dir / "in.txt", late + "A12->D1,D2,D3,D4,D5,D6\n");
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    std::string first = slurp(dir / "out.html");
    first = first.substr(first.find("<h2>Kezdő tabló"));
    first = first.substr(0, first.find("</section>"));
    int parts = 0;
    for (size_t at = 0; (at = first.find("<table class=\"tableau", at)) != std::string::npos; at++)
        parts++;
    EXPECT_EQ(parts, 3);
    // Windows allows no < or > in a file's name.
    const std::string name = windows() ? "a&c.txt" : "a<b>&c.txt";
    const std::string title =
        windows() ? "lossless: a&amp;c.txt" : "lossless: a&lt;b&gt;&amp;c.txt";
    fs::copy_file(dir / "in.txt", dir / name);
    ASSERT_EQ(run_program(dir, {"--html", name, "out.txt"}, "", out, err), 0) << err;
    std::string page = slurp(dir / "out.html");
    EXPECT_NE(page.find("<title>" + title + "</title>"), std::string::npos) << page.substr(0, 300);
    EXPECT_NE(page.find("<h1>" + title + "</h1>"), std::string::npos);
    fs::remove_all(dir);
}

TEST(Pages, BesideTheOutputFile)
{
    for (const PageRow &row : page_rows()) {
        SCOPED_TRACE(row.name);
        fs::path dir = fresh_dir("lossless-page-" + std::string(row.name));
        spit(dir / "in.txt", row.input);
        if (row.prepare)
            row.prepare(dir);
        std::string out, err;
        int status = run_program(dir, row.args, "", out, err);
        EXPECT_EQ(page_named(out, dir), eol(row.out));
        EXPECT_EQ(err, eol(row.err));
        EXPECT_EQ(status, row.status);
        // The output file is written whenever the input is read and its page can be written:
        // the two replace their old files together or not at all.
        std::string output = row.args.back();
        EXPECT_EQ(fs::exists(dir / output), row.status == 0);
        int pages = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(dir))
            pages += e.path().extension() == ".html" && e.is_regular_file() &&
                     slurp(e.path()).compare(0, 15, "<!DOCTYPE html>") == 0;
        EXPECT_EQ(pages, row.page ? 1 : 0);
        if (row.page) {
            EXPECT_EQ(slurp(dir / row.page).compare(0, 15, "<!DOCTYPE html>"), 0);
        }
        if (row.golden) {
            EXPECT_EQ(slurp(dir / row.page), eol(slurp(fs::path(PAGES_DIR) / row.golden)));
        }
        fs::remove_all(dir);
    }
}

// The page shows the two sections whole and at most 200 lines after them; the rest are counted.
TEST(Pages, ALongTailIsCountedNotShown)
{
    fs::path dir = fresh_dir("lossless-page-tail");
    std::string tail;
    for (int i = 1; i <= 250; i++)
        tail += "note " + std::to_string(i) + "\n";
    spit(dir / "in.txt", OVERVIEW + "\n" + tail + "no line end");
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    std::string page = slurp(dir / "out.html");
    EXPECT_NE(page.find(eol("note 200\n")), std::string::npos);
    EXPECT_EQ(page.find(eol("note 201\n")), std::string::npos);
    EXPECT_NE(page.find(eol("… (további 51 sor a fájlban)\n")), std::string::npos);
    // One line of 1 MB, of two-byte letters: cut within 64 KB, between two letters, then the
    // lines after it counted.
    std::string letters;
    for (int i = 0; i < (1 << 19); i++)
        letters += "é";
    spit(dir / "in.txt", OVERVIEW + "\nshort\n" + letters + "\nnext\nlast");
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    page = slurp(dir / "out.html");
    size_t from = page.find(eol("short\n")) + eol("short\n").size();
    size_t to = page.find(eol("…\n… (további 2 sor a fájlban)\n"), from);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(page.substr(from, to - from), letters.substr(0, (65536 - 5) / 2 * 2));
    EXPECT_EQ(page.find("next"), std::string::npos);
    // A CR just past the cut is no CR LF: the line is still cut.
    spit(dir / "in.txt", OVERVIEW + "\nshort\n" + std::string(65531, 'x') + "\ryyy\n");
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    EXPECT_NE(slurp(dir / "out.html").find(std::string(65531, 'x') + eol("…\n")),
              std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace e2e
