// e2e_sheet_test.cpp: whole runs of the program: the teacher's exercise sheets (--feladatsor):
// every rule on many seeds, one seed one sheet, the refusals, a write that fails.
#include "e2e.h"

namespace e2e
{
namespace
{

// An exercise of a sheet as its file gives it: attributes 0, 1, … (A, B, …), its components and
// dependencies as sets of them.
struct Drawn {
    int attrs = 0;
    std::vector<unsigned> comps;
    std::vector<std::pair<unsigned, unsigned>> deps;
    std::string last; // its last line
};

// letters_set: the set of the letters of a list like "A,C"
unsigned letters_set(const std::string &list)
{
    unsigned s = 0;
    for (char ch : list)
        if (ch >= 'A' && ch <= 'Z')
            s |= 1u << (ch - 'A');
    return s;
}

// drawn_of: the exercise in the text of its file
Drawn drawn_of(const std::string &text)
{
    Drawn d;
    std::vector<std::string> ls = lines_of(text);
    size_t i = 0;
    for (; i < ls.size() && !ls[i].empty(); i++)
        d.comps.push_back(letters_set(ls[i]));
    for (i++; i < ls.size() && !ls[i].empty(); i++) {
        size_t arrow = ls[i].find("->");
        d.deps.push_back({letters_set(ls[i].substr(0, arrow)), letters_set(ls[i].substr(arrow))});
    }
    d.last = i + 1 < ls.size() ? ls[i + 1] : "";
    for (unsigned c : d.comps)
        while (c >> d.attrs)
            d.attrs++;
    return d;
}

// same_form: the exercise renamed by to, written alike for every order of its lines
std::vector<unsigned> same_form(const Drawn &d, const std::vector<int> &to)
{
    auto renamed = [&](unsigned s) {
        unsigned out = 0;
        for (int a = 0; a < d.attrs; a++)
            if (s >> a & 1)
                out |= 1u << to[static_cast<size_t>(a)];
        return out;
    };
    std::vector<unsigned> comps, deps;
    for (unsigned c : d.comps)
        comps.push_back(renamed(c));
    for (const auto &[x, y] : d.deps)
        deps.push_back(renamed(x) << 16 | renamed(y));
    std::sort(comps.begin(), comps.end());
    std::sort(deps.begin(), deps.end());
    comps.push_back(0);
    comps.insert(comps.end(), deps.begin(), deps.end());
    return comps;
}

// permuted: the least form of d over every order of each block after the first k, the blocks
// before k taken in the order of to's places so far
void permuted(const Drawn &d, std::vector<std::vector<int>> &blocks, size_t k, std::vector<int> &to,
              int next, std::vector<unsigned> &least)
{
    if (k == blocks.size()) {
        std::vector<unsigned> f = same_form(d, to);
        if (least.empty() || f < least)
            least = f;
        return;
    }
    std::vector<int> &b = blocks[k];
    std::sort(b.begin(), b.end());
    do {
        for (size_t i = 0; i < b.size(); i++)
            to[static_cast<size_t>(b[i])] = next + static_cast<int>(i);
        permuted(d, blocks, k + 1, to, next + static_cast<int>(b.size()), least);
    } while (std::next_permutation(b.begin(), b.end()));
}

// least_form: the least of the exercise's forms over the renamings that keep each attribute
// among those of its counts (the components, left and right sides it stands in): no other
// renaming can make two exercises alike
std::vector<unsigned> least_form(const Drawn &d)
{
    std::vector<std::pair<std::vector<int>, int>> kinds;
    for (int a = 0; a < d.attrs; a++) {
        int in = 0, left = 0, right = 0;
        for (unsigned c : d.comps)
            in += c >> a & 1;
        for (const auto &[x, y] : d.deps) {
            left += x >> a & 1;
            right += y >> a & 1;
        }
        kinds.push_back({{in, left, right}, a});
    }
    std::sort(kinds.begin(), kinds.end());
    std::vector<std::vector<int>> blocks;
    for (size_t i = 0; i < kinds.size(); i++) {
        if (i == 0 || kinds[i].first != kinds[i - 1].first)
            blocks.emplace_back();
        blocks.back().push_back(kinds[i].second);
    }
    std::vector<int> to(static_cast<size_t>(d.attrs));
    std::vector<unsigned> least;
    permuted(d, blocks, 0, to, 0, least);
    return least;
}

// unwrapped: the trace's lines with each line's continuations joined to it
std::vector<std::string> unwrapped(const std::string &trace)
{
    std::vector<std::string> out;
    for (const std::string &l : lines_of(trace)) {
        if (l.rfind("    ", 0) == 0 && !out.empty() && !out.back().empty())
            out.back() += " " + l.substr(4);
        else
            out.push_back(l);
    }
    return out;
}

// markup_of: text as the pages write it
std::string markup_of(const std::string &text)
{
    std::string s;
    for (char ch : text)
        s += ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : std::string(1, ch);
    return s;
}

// A sheet on many seeds and every size: the files, each exercise by the rules of its size (every
// attribute in a component, none within another, one or two attributes on each side of a
// dependency, none trivial or repeated, the letters in the order the lines name them), as near
// half of them lossless as their number allows, a third at least losing a dependency, each kind
// of form somewhere, every answer whole, no two alike by any renaming and order; the answers as
// -t gives them for the exercise's file.
TEST(Sheet, EveryRuleOnManySeeds)
{
    struct Size {
        const char *name;
        int attrs[2], comps[2], deps[2];
    };
    const Size sizes[] = {{"kicsi", {4, 5}, {2, 3}, {3, 4}},
                          {"kozepes", {5, 7}, {3, 4}, {4, 6}},
                          {"nagy", {8, 10}, {3, 5}, {6, 9}}};
    for (const Size &s : sizes) {
        for (int seed : {1, 2, 3}) {
            // Of small exercises, 99 meet the same ones by other names again and again.
            int n = seed > 1 ? 4 + seed : s.attrs[0] == 4 ? 99 : 30;
            SCOPED_TRACE(std::string(s.name) + ", seed " + std::to_string(seed));
            fs::path dir = fresh_dir("lossless-sheet");
            std::string out, err;
            ASSERT_EQ(run_program(dir,
                                  {"--feladatsor", std::to_string(n), "lap", "--meret", s.name,
                                   "--mag", std::to_string(seed)},
                                  "", out, err),
                      0)
                << err;
            EXPECT_EQ(err, "");
            std::string two = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
            std::string at = windows() ? "lap\\" : "lap/";
            EXPECT_EQ(out, eol("Feladatok: " + at + "feladat-01.txt … " + at + "feladat-" + two +
                               ".txt\nFeladatlap: " + at + "feladatlap.html\nMegoldások: " + at +
                               "megoldasok.html\nÖsszesítő: " + at +
                               "osszesito.csv\nMag: " + std::to_string(seed) + "\n"));
            std::vector<std::string> files;
            for (const fs::directory_entry &e : fs::directory_iterator(dir / "lap"))
                files.push_back(e.path().filename().string());
            EXPECT_EQ(files.size(), static_cast<size_t>(n) + 3);
            std::string key = slurp(dir / "lap" / "megoldasok.html");
            EXPECT_EQ(key.find("nem vizsgálható"), std::string::npos);
            std::vector<std::vector<unsigned>> forms;
            for (int k = 1; k <= n; k++) {
                std::string name =
                    std::string("feladat-") + (k < 10 ? "0" : "") + std::to_string(k) + ".txt";
                SCOPED_TRACE(name);
                std::string text = slurp(dir / "lap" / name);
                Drawn d = drawn_of(text);
                EXPECT_EQ(d.last, "Feladatsor " + std::to_string(seed) + ", " + std::to_string(k) +
                                      ". feladat");
                EXPECT_GE(d.attrs, s.attrs[0]);
                EXPECT_LE(d.attrs, s.attrs[1]);
                EXPECT_GE(d.comps.size(), static_cast<size_t>(s.comps[0]));
                EXPECT_LE(d.comps.size(), static_cast<size_t>(s.comps[1]));
                EXPECT_GE(d.deps.size(), static_cast<size_t>(s.deps[0]));
                EXPECT_LE(d.deps.size(), static_cast<size_t>(s.deps[1]));
                unsigned seen = 0;
                for (unsigned c : d.comps) {
                    // The letters each line adds come next in the alphabet.
                    unsigned added = c & ~seen;
                    EXPECT_EQ(added, ((1u << __builtin_popcount(added)) - 1)
                                         << __builtin_popcount(seen));
                    seen |= c;
                }
                EXPECT_EQ(seen, (1u << d.attrs) - 1);
                for (size_t i = 0; i < d.comps.size(); i++)
                    for (size_t j = 0; j < d.comps.size(); j++)
                        EXPECT_TRUE(i == j || (d.comps[i] & ~d.comps[j]) != 0)
                            << "a component within another";
                for (size_t i = 0; i < d.deps.size(); i++) {
                    const auto &[x, y] = d.deps[i];
                    EXPECT_GE(__builtin_popcount(x), 1);
                    EXPECT_LE(__builtin_popcount(x), 2);
                    EXPECT_GE(__builtin_popcount(y), 1);
                    EXPECT_LE(__builtin_popcount(y), 2);
                    EXPECT_EQ(x & y, 0u) << "a trivial dependency";
                    for (size_t j = 0; j < i; j++)
                        EXPECT_FALSE(d.deps[j].first == x &&
                                     ((y & ~d.deps[j].second) == 0 || (d.deps[j].second & ~y) == 0))
                            << "a dependency repeated";
                }
                forms.push_back(least_form(d));
                // The answers agree with -t on the exercise's file: its exam lines, which are the
                // key's, the synthesis given on the key where the trace leaves it out.
                if (k <= 3) {
                    std::string trace, terr;
                    ASSERT_EQ(run_program(dir / "lap", {"-t", name, "../ki.txt"}, "", trace, terr),
                              0);
                    std::vector<std::string> ls = unwrapped(trace);
                    size_t from = std::find_if(ls.begin(), ls.end(),
                                               [](const std::string &l) {
                                                   return l.rfind("Kulcs", 0) == 0;
                                               }) -
                                  ls.begin();
                    ASSERT_LT(from, ls.size());
                    for (size_t i = from; i < ls.size() && ls[i].rfind("BCNF-eredmény", 0) != 0;
                         i++)
                        EXPECT_NE(key.find(markup_of(ls[i])), std::string::npos) << ls[i];
                }
            }
            // Distinct, by every renaming that could make two alike.
            for (size_t i = 0; i < forms.size(); i++)
                for (size_t j = 0; j < i; j++)
                    EXPECT_NE(forms[i], forms[j]) << i + 1 << " and " << j + 1;
            // The balance, by the table of the files and the forms on the key.
            std::vector<std::vector<std::string>> rows =
                csv_rows(slurp(dir / "lap" / "osszesito.csv").substr(3));
            ASSERT_EQ(rows.size(), static_cast<size_t>(n) + 1);
            int lossless = 0, lost = 0;
            for (size_t r = 1; r < rows.size(); r++) {
                EXPECT_EQ(rows[r][0], std::string("feladat-") + (r < 10 ? "0" : "") +
                                          std::to_string(r) + ".txt");
                lossless += rows[r][1] == "igen";
                lost += rows[r][2] == "nem";
            }
            EXPECT_TRUE(lossless == n / 2 || lossless == (n + 1) / 2) << lossless;
            EXPECT_GE(lost * 3, n);
            EXPECT_NE(key.find("<td class=\"nf\">BCNF</td>"), std::string::npos);
            EXPECT_NE(key.find("<td class=\"nf\">3NF</td>"), std::string::npos);
            EXPECT_TRUE(key.find("<td class=\"nf\">2NF</td>") != std::string::npos ||
                        key.find("<td class=\"nf\">1NF</td>") != std::string::npos);
            // The pages name the exercises by their files, never by the folder.
            EXPECT_EQ(key.find(dir.string()), std::string::npos);
            EXPECT_EQ(key.find("lap/"), std::string::npos);
            fs::remove_all(dir);
        }
    }
}

// fnv: the FNV-1a hash of bytes, its line ends as Linux writes them
uint64_t fnv(const std::string &bytes)
{
    uint64_t h = 0xcbf29ce484222325u;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3u;
    }
    return h;
}

// The same count, size and seed make the same files, byte for byte on one system and but for
// the line ends on the other: the generator and its ranges are the program's own. The files of
// one seed are kept here as they came out.
TEST(Sheet, OneSeedOneSheetOnEverySystem)
{
    const std::vector<std::pair<std::string, uint64_t>> golden = {
        {"feladat-01.txt", 0x18b6e949199db6f9u},  {"feladat-02.txt", 0x7e10cdb5b3a57034u},
        {"feladat-03.txt", 0x8d68671c4254b2a9u},  {"feladat-04.txt", 0xa24303aee9ac2e88u},
        {"feladatlap.html", 0x8dfd46c97b7a05aeu}, {"megoldasok.html", 0xc8c9ade91d12cc4bu},
        {"osszesito.csv", 0xc9dcbf4b1d3eec5du},
    };
    fs::path dir = fresh_dir("lossless-sheet-seed");
    std::string out, err;
    for (const char *folder : {"a", "b"})
        ASSERT_EQ(run_program(dir,
                              {"--mag", "2027", "--feladatsor", "4", folder, "--meret", "kicsi"},
                              "", out, err),
                  0)
            << err;
    std::vector<std::pair<std::string, uint64_t>> got;
    for (const auto &[name, sum] : golden) {
        std::string a = slurp(dir / "a" / name);
        EXPECT_EQ(a, slurp(dir / "b" / name)) << name;
        EXPECT_EQ(a.find("\r\n") != std::string::npos, windows()) << name;
        got.push_back({name, fnv(a)});
    }
    EXPECT_EQ(got, golden);
    EXPECT_EQ(
        slurp(dir / "a" / "feladat-01.txt"),
        eol("A,B\nA,C\nB,C,D\n\nA,D->C\nA->C\nC,D->A\nD->B\n\nFeladatsor 2027, 1. feladat\n"));
    // Without a seed, one is taken and said, and makes the same sheet again.
    ASSERT_EQ(run_program(dir, {"--feladatsor", "2", "c"}, "", out, err), 0);
    std::string seed = out.substr(out.rfind("Mag: ") + 5);
    seed = seed.substr(0, seed.find_first_of("\r\n"));
    ASSERT_EQ(run_program(dir, {"--feladatsor", "2", "d", "--mag", seed}, "", out, err), 0);
    for (const char *name : {"feladat-01.txt", "feladat-02.txt", "megoldasok.html"})
        EXPECT_EQ(slurp(dir / "c" / name), slurp(dir / "d" / name)) << name;
    fs::remove_all(dir);
}

// What can't make a sheet is refused before anything is written: a count out of its range, a
// size or a seed that is none, the options that can't go with it, a folder that holds anything
// or can't be made. Nothing is left of a refused run.
TEST(Sheet, RefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::string err;
        void (*prepare)(const fs::path &dir) = nullptr;
    };
    const std::vector<Case> cases = {
        {"none", {"--feladatsor", "0", "lap"}, "a feladatok száma 1 és 99 között lehet: 0"},
        {"too many", {"--feladatsor", "100", "lap"}, "a feladatok száma 1 és 99 között lehet: 100"},
        {"no number",
         {"--feladatsor", "tíz", "lap"},
         "a feladatok száma 1 és 99 között lehet: tíz"},
        {"no count",
         {"--feladatsor"},
         "a --feladatsor után hiányzik az értéke (lásd: lossless --help)"},
        {"unknown size",
         {"--feladatsor", "3", "lap", "--meret", "óriási"},
         "ismeretlen méret: óriási (kicsi, kozepes vagy nagy)"},
        {"seed no number",
         {"--feladatsor", "3", "lap", "--mag", "12a"},
         "a mag nem szám: 12a (legfeljebb 18 számjegy)"},
        {"size alone",
         {"--meret", "kicsi", "in.txt"},
         "a --meret és a --mag csak a --feladatsor mellé adható meg"},
        {"with the trace",
         {"-t", "--feladatsor", "3", "lap"},
         "a --feladatsor mellé nem adható -t, --html vagy --osszesito"},
        {"with the summary",
         {"--feladatsor", "3", "lap", "--osszesito"},
         "a --feladatsor mellé nem adható -t, --html vagy --osszesito"},
        {"no folder", {"--feladatsor", "3"}, "nincs megadva a feladatsor mappája"},
        {"two folders",
         {"--feladatsor", "3", "lap", "más"},
         "a --feladatsor mellé egy mappa adható meg, nem több"},
        {"not empty",
         {"--feladatsor", "3", "lap"},
         "lap: a mappa nem üres",
         [](const fs::path &dir) {
             fs::create_directory(dir / "lap");
             spit(dir / "lap" / "feladat-01.txt", "a teacher's own\n");
         }},
        {"a file",
         {"--feladatsor", "3", "lap"},
         "lap: nem mappa",
         [](const fs::path &dir) { spit(dir / "lap", "a file\n"); }},
        {"nowhere to make it",
         {"--feladatsor", "3", "nincs/lap"},
         "nincs/lap: a mappa nem hozható létre"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = fresh_dir("lossless-sheet-refused");
        if (c.prepare)
            c.prepare(dir);
        std::vector<std::string> before;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
            before.push_back(e.path().string() + "=" +
                             (e.is_regular_file() ? slurp(e.path()) : ""));
        std::string out, err;
        EXPECT_EQ(run_program(dir, c.args, "", out, err), 1);
        EXPECT_EQ(err, eol("lossless: " + c.err + "\n"));
        EXPECT_EQ(out, "");
        std::vector<std::string> after;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
            if (e.path().filename().string()[0] != '.')
                after.push_back(e.path().string() + "=" +
                                (e.is_regular_file() ? slurp(e.path()) : ""));
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        fs::remove_all(dir);
    }
    // The size as it is spoken, with its accent, and an empty folder made ready.
    fs::path dir = fresh_dir("lossless-sheet-accepted");
    fs::create_directory(dir / "lap");
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"--feladatsor", "1", "lap", "--meret", "közepes", "--mag", "5"}, "",
                          out, err),
              0)
        << err;
    EXPECT_TRUE(fs::exists(dir / "lap" / "feladat-01.txt"));
    fs::remove_all(dir);
}

// A sheet that can't be written whole leaves nothing behind: a write cut by the limit of a
// file's size (the signal ignored, so that the program sees the failed write) removes the files
// already written and the folder that the run made, and the run's scratch folder is gone too.
TEST(Sheet, AWriteThatFailsLeavesNothing)
{
    if (windows())
        GTEST_SKIP() << "limits and signals of Linux";
    fs::path dir = fresh_dir("lossless-sheet-cut");
    fs::create_directory(dir / "tmp");
    static std::string tmp;
    tmp = (dir / "tmp").string();
    int status = ended(started(dir, {"--feladatsor", "3", "lap", "--mag", "1"}, ".stdout", [] {
        rlimit r = {6000, 6000};
        setrlimit(RLIMIT_FSIZE, &r);
        signal(SIGXFSZ, SIG_IGN);
        setenv("TMPDIR", tmp.c_str(), 1);
    }));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: lap/megoldasok.html: írási hiba\n");
    EXPECT_EQ(slurp(dir / ".stdout"), "");
    EXPECT_FALSE(fs::exists(dir / "lap"));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    // Where the folder was there, empty, it stays, empty.
    fs::create_directory(dir / "lap");
    status = ended(started(dir, {"--feladatsor", "3", "lap", "--mag", "1"}, ".stdout", [] {
        rlimit r = {6000, 6000};
        setrlimit(RLIMIT_FSIZE, &r);
        signal(SIGXFSZ, SIG_IGN);
    }));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(fs::is_directory(dir / "lap"));
    EXPECT_TRUE(fs::is_empty(dir / "lap"));
    fs::remove_all(dir);
}

} // namespace
} // namespace e2e
