// sheet.cpp: the teacher's exercise sheets (--feladatsor N MAPPA): N distinct exercises drawn
// at random, each an input file of this program, a sheet of their questions to print, its answer
// key and the summary's table of them. Every answer is the program's own: each exercise is read,
// chased and examined as a run of its file is.
#include "tableau.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

// The sizes of exercise.
static const SheetSize SIZES[] = {
    {"kicsi", {4, 5}, {2, 3}, {3, 4}},
    {"kozepes", {5, 7}, {3, 4}, {4, 6}},
    {"nagy", {8, 10}, {3, 5}, {6, 9}},
};

int sheet_size(const std::string &name)
{
    for (int k = 0; k < 3; k++)
        if (name == SIZES[k].name)
            return k;
    return name == "közepes" ? 1 : -1;
}

/* The random numbers come from splitmix64, written out here, and are brought to a range by this
   file's own rule, so that a seed makes the same sheet on every system and with every library:
   the standard library's distributions and shuffles differ between them. */
static uint64_t state; // the generator's state

// next_random: the generator's next number
static uint64_t next_random()
{
    uint64_t z = state += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// below: a number from 0 to n - 1, each as likely: numbers past the last whole run of n are
// drawn again
static int below(int n)
{
    uint64_t span = static_cast<uint64_t>(n), limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x = next_random();
    while (x >= limit)
        x = next_random();
    return static_cast<int>(x % span);
}

// between: a number from lo to hi
static int between(const int (&range)[2])
{
    return range[0] + below(range[1] - range[0] + 1);
}

// shuffled: the numbers 0 … n - 1 in a random order, each order as likely
static std::vector<int> shuffled(int n)
{
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; i++)
        v[static_cast<size_t>(i)] = i;
    for (int i = n - 1; i > 0; i--)
        std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(below(i + 1))]);
    return v;
}

// some_of: a set of k of the attributes of from, each such set as likely
static unsigned some_of(unsigned from, int k)
{
    std::vector<int> members;
    for (int a = 0; a < 32; a++)
        if (from >> a & 1)
            members.push_back(a);
    unsigned set = 0;
    for (int i = 0; i < k; i++) {
        size_t j = static_cast<size_t>(i + below(static_cast<int>(members.size()) - i));
        std::swap(members[static_cast<size_t>(i)], members[j]);
        set |= 1u << members[static_cast<size_t>(i)];
    }
    return set;
}

// letters_in_order: ex with its attributes renamed in the order that its component lines first
// name them, each line's in order: so that attribute k is the program's column k + 1
static Exercise letters_in_order(const Exercise &ex)
{
    std::vector<int> to(static_cast<size_t>(ex.attrs), -1);
    int next = 0;
    for (unsigned c : ex.comps)
        for (int a = 0; a < ex.attrs; a++)
            if (c >> a & 1 && to[static_cast<size_t>(a)] < 0)
                to[static_cast<size_t>(a)] = next++;
    auto renamed = [&](unsigned set) {
        unsigned out = 0;
        for (int a = 0; a < ex.attrs; a++)
            if (set >> a & 1)
                out |= 1u << to[static_cast<size_t>(a)];
        return out;
    };
    Exercise out;
    out.attrs = ex.attrs;
    for (unsigned c : ex.comps)
        out.comps.push_back(renamed(c));
    for (const auto &[x, y] : ex.deps)
        out.deps.push_back({renamed(x), renamed(y)});
    return out;
}

// drawn: an exercise of size s: every attribute in a component, no component within another,
// every dependency one or two attributes on each side, none trivial and none twice
static Exercise drawn(const SheetSize &s)
{
    Exercise ex;
    ex.attrs = between(s.attrs);
    unsigned all = (1u << ex.attrs) - 1;
    int comps = between(s.comps), deps = between(s.deps);
    for (bool fits = false; !fits;) {
        ex.comps.clear();
        unsigned seen = 0;
        for (int i = 0; i < comps; i++) {
            int range[2] = {2, ex.attrs - 1};
            ex.comps.push_back(some_of(all, between(range)));
            seen |= ex.comps.back();
        }
        fits = seen == all;
        for (size_t i = 0; i < ex.comps.size(); i++)
            for (size_t j = 0; j < ex.comps.size(); j++)
                fits = fits && (i == j || (ex.comps[i] & ~ex.comps[j]) != 0);
    }
    const int one_or_two[2] = {1, 2};
    while (static_cast<int>(ex.deps.size()) < deps) {
        unsigned x = some_of(all, between(one_or_two));
        unsigned y = some_of(all & ~x, between(one_or_two));
        // Not twice, nor once again within another of the same left side.
        if (std::none_of(ex.deps.begin(), ex.deps.end(), [x, y](const auto &d) {
                return d.first == x && ((y & ~d.second) == 0 || (d.second & ~y) == 0);
            }))
            ex.deps.push_back({x, y});
    }
    return letters_in_order(ex);
}

/* canonical: ex written alike for every renaming of its attributes and every order of its
   components and dependencies, so that two exercises are the same where these are. The
   attributes are told apart by what they take part in, refined until nothing more tells them
   apart; where some still can't be, each of them in turn is set apart from the rest, and the
   least of the writings that come out is taken. Only the ties that the structure leaves are
   tried, never every renaming one by one. */
static std::vector<int> written_as(const Exercise &ex, const std::vector<int> &colour);
static void refine(const Exercise &ex, std::vector<int> &colour);

static std::vector<int> canonical_from(const Exercise &ex, std::vector<int> colour)
{
    refine(ex, colour);
    // The first colour that more than one attribute has, if any.
    std::vector<int> count(static_cast<size_t>(ex.attrs), 0);
    for (int c : colour)
        count[static_cast<size_t>(c)]++;
    int tied = -1;
    for (int c = 0; c < ex.attrs && tied < 0; c++)
        if (count[static_cast<size_t>(c)] > 1)
            tied = c;
    if (tied < 0)
        return written_as(ex, colour);
    std::vector<int> least;
    for (int a = 0; a < ex.attrs; a++) {
        if (colour[static_cast<size_t>(a)] != tied)
            continue;
        // a before the others of its colour
        std::vector<int> apart(colour);
        for (int &c : apart)
            c = 2 * c + (c == tied ? 1 : 0);
        apart[static_cast<size_t>(a)] = 2 * tied;
        std::vector<int> w = canonical_from(ex, apart);
        if (least.empty() || w < least)
            least = w;
    }
    return least;
}

// refine: the colours of the attributes made finer by what each takes part in, until no more
// can be told apart; colours numbered 0, 1, … in the order of what they stand for
static void refine(const Exercise &ex, std::vector<int> &colour)
{
    for (int classes = -1;;) {
        auto colours_of = [&](unsigned set) {
            std::vector<int> v;
            for (int a = 0; a < ex.attrs; a++)
                if (set >> a & 1)
                    v.push_back(colour[static_cast<size_t>(a)]);
            std::sort(v.begin(), v.end());
            return v;
        };
        std::vector<std::vector<int>> mark(static_cast<size_t>(ex.attrs));
        for (int a = 0; a < ex.attrs; a++) {
            std::vector<std::vector<int>> roles;
            for (unsigned c : ex.comps)
                if (c >> a & 1) {
                    roles.push_back(colours_of(c));
                    roles.back().insert(roles.back().begin(), -1);
                }
            for (const auto &[x, y] : ex.deps) {
                if ((x | y) >> a & 1) {
                    // The side that a stands on only makes the colours finer sooner: without
                    // it more attributes tie, and trying each of a tie in turn still tells
                    // apart the same exercises, more slowly.
                    std::vector<int> r = colours_of(x);
                    r.insert(r.begin(), x >> a & 1 ? -2 : -3);
                    r.push_back(-4);
                    for (int c : colours_of(y))
                        r.push_back(c);
                    roles.push_back(r);
                }
            }
            std::sort(roles.begin(), roles.end());
            std::vector<int> &m = mark[static_cast<size_t>(a)];
            m.push_back(colour[static_cast<size_t>(a)]);
            for (const auto &r : roles) {
                m.insert(m.end(), r.begin(), r.end());
                m.push_back(-5);
            }
        }
        std::vector<std::vector<int>> kinds(mark);
        std::sort(kinds.begin(), kinds.end());
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        for (int a = 0; a < ex.attrs; a++)
            colour[static_cast<size_t>(a)] = static_cast<int>(
                std::lower_bound(kinds.begin(), kinds.end(), mark[static_cast<size_t>(a)]) -
                kinds.begin());
        if (static_cast<int>(kinds.size()) == classes)
            return;
        classes = static_cast<int>(kinds.size());
    }
}

// written_as: ex with attribute a renamed colour[a], its components and dependencies sorted
static std::vector<int> written_as(const Exercise &ex, const std::vector<int> &colour)
{
    auto renamed = [&](unsigned set) {
        int out = 0;
        for (int a = 0; a < ex.attrs; a++)
            if (set >> a & 1)
                out |= 1 << colour[static_cast<size_t>(a)];
        return out;
    };
    std::vector<int> comps, deps;
    for (unsigned c : ex.comps)
        comps.push_back(renamed(c));
    for (const auto &[x, y] : ex.deps)
        deps.push_back(renamed(x) << 16 | renamed(y));
    std::sort(comps.begin(), comps.end());
    std::sort(deps.begin(), deps.end());
    std::vector<int> w = {ex.attrs};
    w.insert(w.end(), comps.begin(), comps.end());
    w.push_back(-1);
    w.insert(w.end(), deps.begin(), deps.end());
    return w;
}

std::vector<int> canonical(const Exercise &ex)
{
    return canonical_from(ex, std::vector<int>(static_cast<size_t>(ex.attrs), 0));
}

// letters: the attributes of set, as letters, joined by sep
static std::string letters(unsigned set, const char *sep)
{
    std::string s;
    for (int a = 0; a < 32; a++)
        if (set >> a & 1)
            s += (s.empty() ? "" : sep) + std::string(1, static_cast<char>('A' + a));
    return s;
}

// exercise_text: the exercise as an input file of the program: the components, an empty line,
// the dependencies, an empty line and the line that names the sheet and the exercise
static std::string exercise_text(const Exercise &ex, uint64_t seed, int number)
{
    std::string s;
    for (unsigned c : ex.comps)
        s += letters(c, ",") + "\n";
    s += "\n";
    for (const auto &[x, y] : ex.deps)
        s += letters(x, ",") + "->" + letters(y, ",") + "\n";
    return s + "\nFeladatsor " + std::to_string(seed) + ", " + std::to_string(number) +
           ". feladat\n";
}

// file_name: the name of exercise number's file
static std::string file_name(int number)
{
    return std::string("feladat-") + (number < 10 ? "0" : "") + std::to_string(number) + ".txt";
}

// What a run of an exercise's file answers, as far as the sheet's balance asks.
struct Answer {
    bool read = false;     // the file was read and chased
    bool lossless = false; // the decomposition is lossless
    bool kept = false;     // it preserves the dependencies
    bool whole = false;    // every question of the exam is answered within the budget
    bool forms[5] = {};    // forms[nf]: some component is in form nf and no higher
};

static fs::path scratch; // a folder of the run's own, where each exercise is read from

// loaded: the exercise text read and chased as a run of a file that holds it reads it, the
// echo of the dependencies left out; the verdict, -1 where refused
static int loaded(const std::string &text)
{
    fs::path file = scratch / "feladat.txt";
    {
        std::ofstream f(file, std::ios::binary);
        f << text;
        if (!f)
            return -1;
    }
    fresh_run();
    inp_name = file;
    std::ostringstream echo;
    std::streambuf *console = std::cout.rdbuf(echo.rdbuf());
    bool ok = read_input();
    if (ok)
        watch_chase();
    int verdict = ok ? vm_e() : -1;
    std::cout.rdbuf(console);
    return verdict;
}

// answered: what the program answers to the exercise text
static Answer answered(const std::string &text)
{
    Answer a;
    int verdict = loaded(text);
    close_input();
    if (verdict < 0)
        return a;
    a.read = true;
    a.lossless = verdict == 1;
    Exam e = exam(verdict, true);
    a.kept = e.kept;
    a.whole = e.keys_known && e.cover_known && e.suggested && e.bcnf_known;
    for (const Form &f : e.forms) {
        a.whole = a.whole && f.known;
        a.forms[f.nf] = true;
    }
    return a;
}

// What a place of the sheet asks of its exercise, so that the sheet is balanced.
struct Wanted {
    bool lossless = false; // lossless, or not
    bool lost = false;     // it loses a dependency (else either)
    int form = 0;          // some component in this form: 4 BCNF, 3 3NF but not BCNF, 1 below
                           // 3NF; 0 for any
};

// fits: the answer a gives what w asks
static bool fits(const Answer &a, const Wanted &w)
{
    bool form = w.form == 0 || (w.form == 1 ? a.forms[1] || a.forms[2] : a.forms[w.form]);
    return a.read && a.whole && a.lossless == w.lossless && (!w.lost || !a.kept) && form;
}

// wanted: what each of the n places asks: as near half lossless as n allows, a third at least
// that lose a dependency, and from four on each kind of form somewhere; each ask at random
// places
static std::vector<Wanted> wanted(int n)
{
    std::vector<Wanted> w(static_cast<size_t>(n));
    std::vector<int> p = shuffled(n);
    for (int i = 0; i < (n + 1) / 2; i++)
        w[static_cast<size_t>(p[static_cast<size_t>(i)])].lossless = true;
    p = shuffled(n);
    for (int i = 0; i < (n + 2) / 3; i++)
        w[static_cast<size_t>(p[static_cast<size_t>(i)])].lost = true;
    p = shuffled(n);
    const int forms[3] = {4, 3, 1};
    for (int i = 0; n >= 4 && i < 3; i++)
        w[static_cast<size_t>(p[static_cast<size_t>(i)])].form = forms[i];
    return w;
}

const int DRAWS = 20000; // the exercises drawn for a place at most before the sheet gives up

std::vector<Exercise> chosen;

// choose: n distinct exercises of size s that give what each place asks; false where some place
// gets none within DRAWS
static bool choose(int n, const SheetSize &s, uint64_t seed)
{
    std::vector<std::vector<int>> seen;
    chosen.clear();
    for (const Wanted &w : wanted(n)) {
        bool found = false;
        for (int k = 0; k < DRAWS && !found; k++) {
            Exercise ex = drawn(s);
            std::vector<int> form = canonical(ex);
            if (std::find(seen.begin(), seen.end(), form) != seen.end())
                continue;
            int number = static_cast<int>(chosen.size()) + 1;
            if (!fits(answered(exercise_text(ex, seed, number)), w))
                continue;
            seen.push_back(form);
            chosen.push_back(ex);
            found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

bool draw_sheet(int n, const SheetSize &s, uint64_t seed)
{
    state = seed;
    if (!scratch_folder(scratch))
        return false;
    bool ok = choose(n, s, seed);
    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (!ok)
        hiba("", 0, "nem sikerült " + std::to_string(n) + " különböző feladatot készíteni");
    return ok;
}

// textbook: a set as textbooks write it, its letters side by side
static std::string textbook(unsigned set)
{
    return letters(set, "");
}

static const char *const QUESTIONS[] = {
    "veszteségmentes-e ρ (tablóval)?",
    "függőségőrző-e?",
    "a séma kulcsai",
    "az egyes komponensek normálformája",
    "egy minimális fedés",
    "3NF-szintézis",
    "BCNF-felbontás",
};

// statement: exercise number's heading, with its file's name, its schema, dependencies and
// decomposition as textbooks write them
static std::string statement(int number)
{
    const Exercise &ex = chosen[static_cast<size_t>(number - 1)];
    std::string deps, comps;
    for (const auto &[x, y] : ex.deps)
        deps += (deps.empty() ? "" : ", ") + textbook(x) + "->" + textbook(y);
    for (unsigned c : ex.comps)
        comps += (comps.empty() ? "" : ", ") + textbook(c);
    return "<h2>" + html_text(std::to_string(number) + ". feladat (" + file_name(number) + ")") +
           "</h2>\n<p>R(" + letters((1u << ex.attrs) - 1, ",") + ")</p>\n<p>F = {" +
           html_text(deps) + "}</p>\n<p>ρ = (" + comps + ")</p>\n";
}

// sheet_page: the students' sheet: each exercise's statement and the questions
static std::string sheet_page()
{
    std::string s = page_head("Feladatlap: normalizálás");
    for (size_t i = 0; i < chosen.size(); i++) {
        s += "<section class=\"exercise\">\n" + statement(static_cast<int>(i) + 1) +
             "<ol class=\"questions\">\n";
        for (const char *q : QUESTIONS)
            s += std::string("<li>") + q + "</li>\n";
        s += "</ol>\n</section>\n";
    }
    return s + "</body>\n</html>\n";
}

// key_page: the answer key: each exercise's answers as the trace and the exam give them
static std::string key_page(uint64_t seed)
{
    std::ostringstream out;
    out << page_head("Megoldások (mag: " + std::to_string(seed) + ")");
    for (size_t i = 0; i < chosen.size(); i++) {
        int number = static_cast<int>(i) + 1;
        int verdict = loaded(exercise_text(chosen[i], seed, number));
        out << "<section class=\"answers\">\n" << statement(number);
        answers_html(out, verdict, exam(verdict, true), "-" + std::to_string(number));
        out << "</section>\n";
        close_input();
    }
    out << "</body>\n</html>\n";
    return out.str();
}

// summary_table: the summary's table of the exercise files, each named by its file's name
static std::string summary_table(uint64_t seed)
{
    std::string text = summary_head(false);
    bool refused = false;
    for (size_t i = 0; i < chosen.size(); i++) {
        int number = static_cast<int>(i) + 1;
        fs::path file = scratch / file_name(number);
        std::ofstream(file, std::ios::binary) << exercise_text(chosen[i], seed, number);
        text += summary_line(file, file_name(number), refused);
    }
    return text;
}

// empty_folder: folder is missing, or an empty folder; false, with the message out, otherwise
static bool empty_folder(const fs::path &folder)
{
    std::error_code ec;
    fs::file_status st = fs::status(folder, ec);
    if (!fs::exists(st))
        return true;
    if (!fs::is_directory(st)) {
        hiba(folder, 0, "nem mappa");
        return false;
    }
    if (!fs::is_empty(folder, ec) || ec) {
        hiba(folder, 0, "a mappa nem üres");
        return false;
    }
    return true;
}

// written: the files into folder, made where missing; false, with the message out and nothing
// of it left, where one can't be written
static bool written(const fs::path &folder,
                    const std::vector<std::pair<std::string, std::string>> &files)
{
    if (!empty_folder(folder))
        return false;
    std::error_code ec;
    bool made = fs::create_directory(folder, ec);
    if (ec) {
        hiba(folder, 0, "a mappa nem hozható létre");
        return false;
    }
    std::vector<fs::path> done;
    for (const auto &[name, text] : files) {
        fs::path path = folder / name;
        static Whole whole;
        bool ok = open_whole(path, std::ios::out, whole);
        if (ok) {
            whole.out << text;
            ok = close_whole(path, whole);
        } else {
            hiba(path, 0, whole.why);
        }
        if (!ok) {
            for (const fs::path &p : done)
                fs::remove(p, ec);
            if (made)
                fs::remove(folder, ec);
            return false;
        }
        done.push_back(path);
    }
    return true;
}

int write_sheet(const SheetAsk &ask)
{
    uint64_t seed =
        ask.seeded
            ? ask.seed
            : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) %
                      99999 +
                  1;
    if (!empty_folder(ask.folder) || !draw_sheet(ask.count, SIZES[ask.size], seed) ||
        !scratch_folder(scratch))
        return 1;
    std::vector<std::pair<std::string, std::string>> files;
    for (size_t i = 0; i < chosen.size(); i++)
        files.push_back({file_name(static_cast<int>(i) + 1),
                         exercise_text(chosen[i], seed, static_cast<int>(i) + 1)});
    files.push_back({"feladatlap.html", sheet_page()});
    files.push_back({"megoldasok.html", key_page(seed)});
    files.push_back({"osszesito.csv", summary_table(seed)});
    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (!written(ask.folder, files))
        return 1;
    std::string shown = shown_path(ask.folder / "");
    put_text(std::cout,
             "Feladatok: " + shown + files.front().first +
                 (chosen.size() > 1 ? " … " + shown + files[chosen.size() - 1].first : "") +
                 "\nFeladatlap: " + shown + "feladatlap.html\nMegoldások: " + shown +
                 "megoldasok.html\nÖsszesítő: " + shown +
                 "osszesito.csv\nMag: " + std::to_string(seed) + "\n");
    std::cout.flush();
    return console_written() ? 0 : 1;
}
