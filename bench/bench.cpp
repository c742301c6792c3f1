// bench.cpp: the phases of a run, timed on the three-line example, on the reverse chain at the
// bounds, on dense random inputs at the bounds, on the hardest inputs that a search finds and on
// the shapes of at most 64 KB that cost the most elsewhere; then whole runs of the program, plain
// and with -t, side by side, as ratios to the three-line example; then exercise sheets against
// the runs that would answer them; then files of 100 MB against cp of the same file, with their
// peak memory.
#include "search.h"
#include "tableau.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

struct Input {
    std::string name;
    std::string path;
};

std::vector<Input> inputs; // the generated input files, the three-line example first

// side: the name A<c> n times, joined by commas
std::string side(int c, int n)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += (i ? ",A" : "A") + std::to_string(c);
    return s;
}

// reverse_chain: 29 components holding A1 and one or two more of A2 … A50, and A49->A50, …,
// A1->A2, each side its attribute 99 times: each pass carries agreement one column further
std::string reverse_chain()
{
    std::string s;
    for (int r = 1; r <= 29; r++)
        s += r <= 20 ? "A1,A" + std::to_string(2 * r) + ",A" + std::to_string(2 * r + 1) + "\n"
                     : "A1,A" + std::to_string(r + 21) + "\n";
    s += "\n";
    for (int c = 49; c >= 1; c--)
        s += side(c, 99) + "->" + side(c + 1, 99) + "\n";
    return s;
}

// dense: 29 random components over A1 … A50 and 51 dependencies of 99 random names a side, the
// left side drawn from narrow attributes of its own (so that rows agree and the chase works)
std::string dense(unsigned seed, int narrow)
{
    std::mt19937 gen(seed);
    std::vector<std::vector<bool>> has(29, std::vector<bool>(51));
    for (int c = 1; c <= 50; c++) {
        has[gen() % 29][c] = true;
        for (int r = 0; r < 29; r++)
            if (gen() % 4 == 0)
                has[r][c] = true;
    }
    std::string s;
    for (int r = 0; r < 29; r++) {
        std::string line;
        for (int c = 1; c <= 50; c++)
            if (has[r][c])
                line += (line.empty() ? "A" : ",A") + std::to_string(c);
        s += line + "\n";
    }
    s += "\n";
    for (int d = 0; d < 51; d++) {
        int pool[3] = {1 + static_cast<int>(gen() % 50), 1 + static_cast<int>(gen() % 50),
                       1 + static_cast<int>(gen() % 50)};
        std::string lhs, rhs;
        for (int k = 0; k < 99; k++) {
            int l = narrow ? pool[gen() % narrow] : 1 + static_cast<int>(gen() % 50);
            lhs += (k ? ",A" : "A") + std::to_string(l);
            rhs += (k ? ",A" : "A") + std::to_string(1 + gen() % 50);
        }
        s += lhs + "->" + rhs + "\n";
    }
    return s;
}

// The shapes of at most 64 KB that cost the most where the chase is not the work: reading,
// warnings, name look-ups, display and the copy.
const std::string TINY = "A,B\nB,C\n\nB->C\n";
const std::string TINY_CRLF = "A,B\r\nB,C\r\n\r\nB->C\r\n\r\n"; // as Windows writes it, ended

// repeated: text n times
std::string repeated(const std::string &text, size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; i++)
        s += text;
    return s;
}

// arrows_after: a tiny decomposition, then lines holding -> after the dependency section
std::string arrows_after()
{
    return TINY + "\n" + repeated("x->\n", 16000);
}

// warnings_everywhere: every line with a slip that a valid run warns of: names with blanks
// around them, in the components and the dependencies, then arrows after the section
std::string warnings_everywhere()
{
    std::string s;
    for (int r = 1; r <= 29; r++)
        s += "A" + std::to_string(r) + " ,B\t\n";
    s += "\n";
    for (int d = 1; d <= 51; d++)
        s += "A" + std::to_string(d % 29 + 1) + " ->B\t\n";
    s += "\n";
    while (s.size() < 64000)
        s += " x->y \n";
    return s;
}

// control_names: 29 components, each one name of about 2 KB of control bytes with blanks around
std::string control_names()
{
    std::string s;
    for (int r = 1; r <= 29; r++)
        s += " " + std::string(2000, static_cast<char>(1 + r % 30)) + std::to_string(r) + " \n";
    return s + "\n";
}

// big_name_chain: the reverse chain with one attribute of about 32 KB of control bytes
std::string big_name_chain()
{
    std::string s = reverse_chain(), big(32000, '\x01');
    for (size_t at = 0; (at = s.find("A50", at)) != std::string::npos; at += big.size())
        s.replace(at, 3, big);
    return s.substr(0, 65536);
}

// fnv_slot: the slot of name among 128 by FNV-1a, the hash a name table once used
unsigned fnv_slot(const std::string &name)
{
    uint32_t h = 2166136261u;
    for (unsigned char ch : name)
        h = (h ^ ch) * 16777619u;
    return h % 128;
}

// one_slot_names: 50 names that fall in one slot of that table, used about 9,000 times
std::string one_slot_names()
{
    std::vector<std::string> names;
    for (int k = 0; names.size() < 50; k++)
        if (fnv_slot("N" + std::to_string(k)) == 0)
            names.push_back("N" + std::to_string(k));
    std::string s;
    for (const std::string &n : names)
        s += (s.empty() ? "" : ",") + n;
    s += "\n\n";
    for (int d = 0; d < 51 && s.size() < 60000; d++) {
        std::string lhs, rhs;
        for (int k = 0; k < 88; k++) {
            lhs += (k ? "," : "") + names[(d + k) % 50];
            rhs += (k ? "," : "") + names[(d + 2 * k) % 50];
        }
        s += lhs + "->" + rhs + "\n";
    }
    return s;
}

// empty_tail: 65,000 empty lines after the dependency section
std::string empty_tail()
{
    return TINY + std::string(65000, '\n');
}

// long_name_unknown_letter: one name of 64 KB, and a dependency that names a letter of it that is
// no attribute: the hint for textbook notation looks at the letters of every attribute
std::string long_name_unknown_letter()
{
    return std::string(65000, 'N') + ",B\n\nB->x\n";
}

// long_names_with_slips: component lines of long names that hold an arrow and blanks, each warned
// of
std::string long_names_with_slips()
{
    std::string s;
    for (int r = 0; r < 8; r++)
        s += " " + std::string(3000, 'a' + r) + "->x " + "," + std::string(3000, 'A' + r) + "\n";
    return s + "\n";
}

// hardest: the shape that makes work w largest among climbs from a few seeds
Shape hardest(Work w)
{
    const int seeds = 8, steps = 1500;
    Shape best = climb(0, steps, w);
    int most = work_of(best, w);
    for (unsigned seed = 1; seed < seeds; seed++) {
        Shape s = climb(seed, steps, w);
        if (work_of(s, w) > most) {
            best = s;
            most = work_of(s, w);
        }
    }
    std::printf("hardest for %s: %d, and %d passes of the chase, %d tableaux of the trace\n",
                w == Work::passes ? "the chase" : "the trace", most, work_of(best, Work::passes),
                work_of(best, Work::steps));
    return best;
}

// renamed: text with every attribute name A1 … A50 made of the byte ch, as long as the file's 64
// KB allow, and its number: names that the trace writes out (\x01) and the page escapes (&quot;)
std::string renamed(const std::string &text, char ch)
{
    size_t names = 0;
    for (size_t at = 0; (at = text.find('A', at)) != std::string::npos; at++)
        names++;
    size_t length = names > 0 && text.size() < 65000 ? (65000 - text.size()) / names : 0;
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == 'A' && i + 1 < text.size() && std::isdigit(text[i + 1]))
            out.append(length, ch);
        else
            out += text[i];
    }
    return out;
}

// exam_chain: n attributes, each determining the next (the last the first where closed), in
// components of size attributes each: keys, forms and a BCNF decomposition for the exam to find
std::string exam_chain(int n, int size, bool closed)
{
    std::string comps, deps;
    for (int i = 1; i <= n; i++)
        comps += "A" + std::to_string(i) + (i % size == 0 || i == n ? "\n" : ",");
    for (int i = 1; i < n + (closed ? 1 : 0); i++)
        deps += "A" + std::to_string(i) + "->A" + std::to_string(i % n + 1) + "\n";
    return comps + "\n" + deps;
}

// exam_pairs: n codes and names that determine each other, each pair a component, or all of
// them in one with a code X that determines Y
std::string exam_pairs(int n, bool whole)
{
    std::string comps, deps;
    for (int i = 0; i < n; i++) {
        std::string k = "K" + std::to_string(i), m = "N" + std::to_string(i);
        comps += k + "," + m + (whole ? "," : "\n");
        deps += k + "->" + m + "\n" + m + "->" + k + "\n";
    }
    if (whole)
        return comps + "X,Y\n\n" + deps + "X->Y\n";
    return comps + "\n" + deps;
}

// growing_chain: 29 components that all hold A1, and A1->A2, …, A49->A50, A50->A1, each side
// one name: every attribute determines all the others, so that each dependency's Z grows
// through every component
std::string growing_chain()
{
    std::string s;
    for (int r = 1; r <= 29; r++)
        s += r <= 20 ? "A1,A" + std::to_string(2 * r) + ",A" + std::to_string(2 * r + 1) + "\n"
                     : "A1,A" + std::to_string(r + 21) + "\n";
    s += "\n";
    for (int c = 1; c <= 50; c++)
        s += "A" + std::to_string(c) + "->A" + std::to_string(c % 50 + 1) + "\n";
    return s;
}

// utf16: UTF-8 text in UTF-16, little-endian or big-endian, characters past the BMP as pairs
std::string utf16(const std::string &utf8, bool big)
{
    std::string out;
    auto unit = [&](uint32_t u) {
        char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += big ? std::string{hi, lo} : std::string{lo, hi};
    };
    for (size_t i = 0; i < utf8.size();) {
        unsigned char ch = static_cast<unsigned char>(utf8[i]);
        size_t n = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? ch : ch & (0x7Fu >> n);
        for (size_t k = 1; k < n; k++)
            cp = cp << 6 | (utf8[i + k] & 0x3F);
        i += n;
        if (cp < 0x10000) {
            unit(cp);
        } else {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// parts_refused: a dependency whose right side is one name of 64 KB, "A A A … B": no attribute,
// refused with a hint that lists its first parts
std::string parts_refused()
{
    return "A,B\nB,C\n\nA->" + repeated("A ", 32000) + "B\n";
}

// many_look_ups: fifty names of six bytes, and 64 KB of dependencies that name them again and
// again: the names' index at work
std::string many_look_ups()
{
    std::string s;
    for (int c = 0; c < 50; c++)
        s += (c ? ",Nev_" : "Nev_") + std::to_string(10 + c);
    s += "\n\n";
    for (int d = 0; d < 51; d++) {
        std::string lhs, rhs;
        for (int k = 0; k < 99; k++) {
            lhs += (k ? ",Nev_" : "Nev_") + std::to_string(10 + (d + k) % 50);
            rhs += (k ? ",Nev_" : "Nev_") + std::to_string(10 + (d * 7 + k * 3) % 50);
        }
        if (s.size() + lhs.size() + rhs.size() + 3 > 65536)
            break;
        s += lhs + "->" + rhs + "\n";
    }
    return s;
}

// make_inputs: writes the inputs into dir
void make_inputs(const fs::path &dir)
{
    std::printf("Climbing for the hardest inputs …\n");
    const std::pair<std::string, std::string> texts[] = {
        {"three_lines", "A,B\nB,C\n\nB->C\n"},
        {"reverse_chain", reverse_chain()},
        {"dense_wide", dense(1, 0)},
        {"dense_narrow", dense(2, 2)},
        {"dense_narrowest", dense(3, 1)},
        {"most_passes", shape_text(hardest(Work::passes))},
        {"most_tableaux", shape_text(hardest(Work::steps))},
        {"tableaux_20k_steps", shape_text(climb(3, 20000, Work::steps))},
        {"arrows_after", arrows_after()},
        {"warnings_everywhere", warnings_everywhere()},
        {"control_names", control_names()},
        {"big_name_chain", big_name_chain()},
        {"one_slot_names", one_slot_names()},
        {"empty_tail", empty_tail()},
        {"long_name_unknown", long_name_unknown_letter()},
        {"long_names_slips", long_names_with_slips()},
        {"control_tableaux", renamed(shape_text(hardest(Work::steps)), '\x01')},
        {"quote_tableaux", renamed(shape_text(hardest(Work::steps)), '"')},
        // Z grows through every component for each of fifty dependencies, names of control bytes.
        {"control_growths", renamed(growing_chain(), '\x01')},
        {"utf16_tableaux", "\xFF\xFE" + utf16(shape_text(hardest(Work::steps)), false)},
        {"parts_refused", parts_refused()},
        {"many_look_ups", many_look_ups()},
        // The exam on shapes whose subsets are too many: keys found from one another, forms
        // from covers within the components, a BCNF decomposition of many steps.
        {"exam_chain_50", exam_chain(50, 2, false)},
        {"exam_cycle_16", exam_chain(16, 2, true)},
        {"exam_seven_pairs", exam_pairs(7, false)},
        {"exam_cycle_50_halves", exam_chain(50, 25, true)},
        // Seven pairs in one component: 128 keys; twenty: their keys past the budget, the cost
        // of a budget spent.
        {"exam_seven_pairs_one", exam_pairs(7, true)},
        {"exam_twenty_pairs_one", exam_pairs(20, true)},
    };
    for (const auto &t : texts) {
        std::string path = (dir / (t.first + ".txt")).string();
        std::FILE *f = std::fopen(path.c_str(), "wb");
        std::fwrite(t.second.data(), 1, t.second.size(), f);
        std::fclose(f);
        inputs.push_back({t.first, path});
    }
}

// start: fresh globals and the names of the run on input
void start(const Input &in, const fs::path &dir)
{
    close_input();
    inp.clear();
    inp_name = in.path;
    out_name = (dir / "out.txt").string();
    init_tabla();
}

void decomposition(benchmark::State &state, const Input &in, const fs::path &dir)
{
    for (auto _ : state) {
        state.PauseTiming();
        start(in, dir);
        state.ResumeTiming();
        benchmark::DoNotOptimize(read_decomp());
    }
}

void dependencies(benchmark::State &state, const Input &in, const fs::path &dir)
{
    for (auto _ : state) {
        state.PauseTiming();
        start(in, dir);
        read_decomp();
        state.ResumeTiming();
        benchmark::DoNotOptimize(read_deps());
    }
}

// chase_with: the chase phase, timed with the chase given
void chase_with(benchmark::State &state, const Input &in, const fs::path &dir, int (*run)(),
                const char *work)
{
    start(in, dir);
    read_decomp();
    read_deps();
    static std::string before[ROWS][COLS];
    std::copy(&tabla[0][0], &tabla[0][0] + ROWS * COLS, &before[0][0]);
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(&before[0][0], &before[0][0] + ROWS * COLS, &tabla[0][0]);
        state.ResumeTiming();
        count = run();
    }
    state.counters[work] = count;
    state.counters["verdict"] = lossless();
}

void stepping_chase(benchmark::State &state, const Input &in, const fs::path &dir)
{
    chase_with(state, in, dir, chase, "passes");
}

void report(benchmark::State &state, const Input &in, const fs::path &dir)
{
    // The copy reads the input through the handle that the readers opened, from its start.
    start(in, dir);
    if (!read_input())
        return state.SkipWithError("refused");
    vm_e();
    for (auto _ : state)
        benchmark::DoNotOptimize(write_report(1));
}

// Run: what one whole run of a program cost
struct Run {
    double seconds;
    long peak_kb; // its peak resident memory
};

// whole_run: one run of argv, standard streams on /dev/null, or standard output through a pipe
// that this process reads to its end where piped is set
Run whole_run(const std::vector<std::string> &argv, bool piped = false)
{
    auto t0 = std::chrono::steady_clock::now();
    int ends[2] = {-1, -1};
    if (piped && pipe(ends) != 0)
        piped = false;
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(piped ? ends[1] : null, 1);
        dup2(null, 2);
        if (piped) {
            close(ends[0]);
            close(ends[1]);
        }
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    if (piped) {
        close(ends[1]);
        static char sink[1 << 16];
        while (read(ends[0], sink, sizeof sink) > 0) {
        }
        close(ends[0]);
    }
    int status;
    rusage use;
    wait4(pid, &status, 0, &use);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
            use.ru_maxrss};
}

// Paired: what runs of two programs in turn cost
struct Paired {
    double a_seconds, b_seconds; // the median time of each
    double ratio;                // the median of b's time over a's, pair by pair
    long b_peak_kb;              // b's largest peak memory
};

// paired_runs: rounds runs of a and b in turn, a b a b …, so that a ratio holds where the
// machine's speed drifts between runs
Paired paired_runs(const std::vector<std::string> &a, const std::vector<std::string> &b, int rounds)
{
    std::vector<double> ta, tb, ratios;
    long peak = 0;
    for (int i = 0; i < rounds; i++) {
        ta.push_back(whole_run(a).seconds);
        Run r = whole_run(b);
        tb.push_back(r.seconds);
        ratios.push_back(r.seconds / ta.back());
        peak = std::max(peak, r.peak_kb);
    }
    for (auto *t : {&ta, &tb, &ratios})
        std::sort(t->begin(), t->end());
    return {ta[rounds / 2], tb[rounds / 2], ratios[rounds / 2], peak};
}

// compare_runs: whole runs of every input in turn, round after round: plain, with -t to
// /dev/null and through a pipe, and with --html; their medians as ratios to the three-line
// example's
void compare_runs(const std::string &program, const fs::path &dir)
{
    struct Mode {
        const char *name;   // the options, as printed
        const char *option; // the option, or null
        bool piped;         // standard output through a pipe
        double goal;        // the most, as a ratio to the three-line example's
    };
    const Mode modes[] = {{"", nullptr, false, 1.5},
                          {" -t", "-t", false, 5},
                          {" -t | cat", "-t", true, 5},
                          {" --html", "--html", false, 5}};
    const int rounds = 101;
    std::string out = (dir / "whole.out.txt").string();
    for (const Mode &mode : modes) {
        std::vector<std::vector<double>> times(inputs.size());
        for (int round = 0; round < rounds; round++)
            for (size_t i = 0; i < inputs.size(); i++) {
                std::vector<std::string> argv = {program, inputs[i].path, out};
                if (mode.option)
                    argv.insert(argv.begin() + 1, mode.option);
                times[i].push_back(whole_run(argv, mode.piped).seconds);
            }
        std::vector<double> median;
        for (auto &t : times) {
            std::sort(t.begin(), t.end());
            median.push_back(t[t.size() / 2]);
        }
        std::printf("\nWhole runs of %s%s, median of %d, side by side:\n", program.c_str(),
                    mode.name, rounds);
        std::printf("%-20s %10s %8s  target (at most %.1fx)\n", "input", "ms", "ratio", mode.goal);
        for (size_t i = 0; i < inputs.size(); i++)
            std::printf("%-20s %10.3f %8.2f  %s\n", inputs[i].name.c_str(), median[i] * 1e3,
                        median[i] / median[0],
                        median[i] <= mode.goal * median[0] ? "met" : "NOT MET");
    }
}

// compare_near_names: a mistyped input name in a folder of 10,000 files with long names, whose
// hint compares it with the names there, against listing the folder (ls -f)
void compare_near_names(const std::string &program, const fs::path &dir)
{
    fs::path folder = dir / "many";
    fs::create_directory(folder);
    for (int i = 0; i < 10000; i++)
        std::ofstream(folder /
                      ("feladat_" + std::to_string(i) + "_" + std::string(150, 'x') + ".txt"));
    std::ofstream(folder / "in.txt") << TINY;
    Paired run =
        paired_runs({"ls", "-f", folder.string()},
                    {program, (folder / "inn.txt").string(), (dir / "near.out").string()}, 9);
    std::printf("\nA mistyped name in a folder of 10,000 files against ls -f of it, 9 pairs:\n"
                "%9.1f ms against %.1f ms: %.2fx (target: at most 2x) %s\n",
                run.b_seconds * 1e3, run.a_seconds * 1e3, run.ratio,
                run.ratio <= 2 ? "met" : "NOT MET");
    fs::remove_all(folder);
}

// compare_sheets: a sheet of 30 exercises at each size, made in a folder of its own, against
// 30 runs with -t and --html of one of its exercises (the time a teacher would spend on the
// answers otherwise), the median of five rounds
void compare_sheets(const std::string &program, const fs::path &dir)
{
    const int rounds = 5, count = 30;
    std::string out = (dir / "sheet.out.txt").string();
    std::printf("\nSheets of %d exercises against %d runs of one with -t --html, median of %d:\n",
                count, count, rounds);
    std::printf("%-10s %10s %10s %8s  target (at most 1x)\n", "size", "sheet ms", "runs ms",
                "ratio");
    for (const char *size : {"kicsi", "kozepes", "nagy"}) {
        fs::path folder = dir / (std::string("sheet-") + size);
        std::vector<double> sheets, runs;
        for (int round = 0; round < rounds; round++) {
            fs::remove_all(folder);
            sheets.push_back(whole_run({program, "--feladatsor", std::to_string(count),
                                        folder.string(), "--meret", size, "--mag", "1"})
                                 .seconds);
            double spent = 0;
            for (int i = 0; i < count; i++)
                spent +=
                    whole_run({program, "-t", "--html", (folder / "feladat-01.txt").string(), out})
                        .seconds;
            runs.push_back(spent);
        }
        std::sort(sheets.begin(), sheets.end());
        std::sort(runs.begin(), runs.end());
        double sheet = sheets[rounds / 2], run = runs[rounds / 2];
        std::printf("%-10s %10.1f %10.1f %8.2f  %s\n", size, sheet * 1e3, run * 1e3, sheet / run,
                    sheet <= run ? "met" : "NOT MET");
    }
}

// large_file: writes a file of about size bytes, 100 MB unless told: head, then its unit over
// and over
void large_file(const std::string &path, const std::string &head, const std::string &unit,
                size_t size = 100u << 20)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    std::fwrite(head.data(), 1, head.size(), f);
    std::string block = repeated(unit, (1 << 20) / unit.size() + 1);
    for (size_t n = head.size(); n < size; n += block.size())
        std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
}

// fifty_names: fifty names of about size bytes each, piece over and over and the name's number,
// joined by commas into one component line, or with slips in lines of five, each after " x->"
std::string fifty_names(const std::string &piece, size_t size, bool slips)
{
    std::string body = repeated(piece, size / piece.size()), line;
    for (int k = 0; k < 50; k++)
        line += std::string(k == 0                ? ""
                            : k % 5 == 0 && slips ? "\n"
                                                  : ",") +
                (slips ? " x->" : "") + body + std::to_string(k);
    return line + "\n\n";
}

// named_names: fifty names of about 650 KB in one component, and 25 dependencies that name each
// of them once
std::string named_names()
{
    std::string body(650 << 10, 'N'), text = fifty_names("N", 650 << 10, false);
    for (int k = 0; k < 50; k += 2)
        text += body + std::to_string(k) + "->" + body + std::to_string(k + 1) + "\n";
    return text;
}

// compare_large: 100 MB files of each shape (of those named in only, where any are), the
// program's plain run against cp of the same file, and its peak memory against the goal of 32 MB
// and twice the sections' bytes
void compare_large(const std::string &program, const fs::path &dir,
                   const std::vector<std::string> &only = {})
{
    enum Kind {
        tail,  // the head, then the unit over and over to 100 MB
        names, // fifty names of 1 MB, the unit over and over in each, then empty lines
        slips, // the same in lines of five, each name after an arrow
        named, // fifty names of 650 KB named in the dependencies, then empty lines
    };
    struct Shape {
        const char *name;
        std::string head, unit; // as UTF-8
        Kind kind = tail;
        int utf16 = 0; // the file in UTF-16, 1 little-endian and 2 big-endian, with its mark
    };
    // The names of 1 MB are made only where that file is written: a child starts as a copy of
    // this process, and what this process holds would count in the child's peak memory.
    const std::string SMILES = "\xF0\x9F\x98\x80\xF0\x9F\x98\x81 x";
    const Shape shapes[] = {
        {"text_tail", TINY + "\n", "a line of notes, copied but never read\n"},
        {"empty_tail", TINY + "\n", "\n"},
        {"arrow_tail", TINY + "\n", "x->y\n"},
        {"dash_tail", TINY + "\n", std::string(79, '-') + "\n"}, // lines of dashes, no arrow
        // The same tails as Windows writes them.
        {"text_tail_crlf", TINY_CRLF, "a line of notes, copied but never read\r\n"},
        {"empty_tail_crlf", TINY_CRLF, "\r\n"},
        // The costliest tails that the climb over tails (--climb-tails) has found: short CR LF
        // lines of arrows and of euro signs, of tabs and euro signs, of Windows-1250 letters;
        // lone CRs among letters, with line feeds, with CR LF.
        {"arrows_euros_crlf", TINY_CRLF, "->\r\nx\xE2\x82\xAC\r\n"},
        {"tabs_euros_crlf", TINY_CRLF, "\t\xE2\x82\xAC\xE2\x82\xAC\r\n "},
        {"letters_1250_crlf", TINY_CRLF, "\xE9\t\r\n>\r\n\t\xE9\r\n"},
        {"lone_crs_lf", TINY + "\n", "\xE2\x82\xAC\r\xC3\xA1\n->x\xC3\xA1"},
        {"lone_crs_crlf", TINY + "\n", "\xC3\xA1 \rx\r\n >"},
        {"names_of_1_mb", "", "N", names},
        // Characters of three and four bytes (Devanagari and its leads E0, Hangul, emoji), and
        // Windows-1250 letters.
        {"devanagari_tail", TINY + "\n", "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7 \xE0\xA4\xB2\n"},
        {"hangul_tail", TINY + "\n", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 x\n"},
        {"emoji_tail", TINY + "\n", SMILES + "\n"},
        {"letters_1250_tail", TINY + "\n", "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\n"},
        // UTF-16 both ways: notes with accented letters, emoji, and names of 1 MB of an accented
        // letter, of emoji, of both and ASCII.
        {"utf16le_tail", TINY + "\n", "a line of notes \xC3\xA1\n", tail, 1},
        {"utf16be_crlf", TINY_CRLF, "x->y, \xC3\xA9s \xE2\x82\xAC\r\n", tail, 2},
        {"utf16le_emoji_tail", TINY + "\n", SMILES + "\n", tail, 1},
        {"utf16be_emoji_tail", TINY_CRLF, SMILES + "\r\n", tail, 2},
        {"utf16_names_accented", "", "\xC3\xA1", names, 1},
        {"utf16_names_emoji", "", "\xF0\x9F\x98\x80", names, 1},
        {"utf16_names_mixed", "", "N\xC3\xA1\xF0\x9F\x98\x80", names, 2},
        // Component lines of names of 1 MB that hold an arrow and blanks, warned of; names of
        // 650 KB that the dependencies name.
        {"slip_names_1_mb", "", "N", slips},
        {"named_names_650_kb", "", "", named},
        // One name of 100 MB whose parts are attributes, refused with a hint that lists five of
        // them; a component name of 100 MB with blanks between its parts, warned of.
        {"parts_names_refused", "A,B\nB,C\n\nA->", "A "},
        {"parts_names_component", "a", " a"},
    };
    std::printf(
        "\nFiles of 100 MB against cp of the same file, 21 runs of each in turn, medians:\n");
    std::printf("%-20s %9s %9s %7s %10s %10s  targets (2.5x cp, CR LF 3.5x, names 5x; memory)\n",
                "shape", "cp ms", "ms", "ratio", "peak MB", "allowed MB");
    for (const Shape &s : shapes) {
        if (!only.empty() && std::find(only.begin(), only.end(), s.name) == only.end())
            continue;
        std::string in = (dir / (std::string(s.name) + ".big.txt")).string();
        std::string out = (dir / "big.out.txt").string();
        size_t sections;
        {
            std::string head = s.head, unit = s.unit;
            if (s.kind != tail) {
                // A name of 1 MB in the file: in UTF-16 its characters take fewer bytes each.
                size_t size =
                    s.utf16 ? (1u << 20) * unit.size() / utf16(unit, false).size() : 1u << 20;
                head = s.kind == named ? named_names() : fifty_names(unit, size, s.kind == slips);
                unit = "\n";
            }
            if (s.utf16) {
                head = (s.utf16 == 2 ? "\xFE\xFF" : "\xFF\xFE") + utf16(head, s.utf16 == 2);
                unit = utf16(unit, s.utf16 == 2);
            }
            // A file of one line is all section.
            sections = unit.find('\n') == std::string::npos ? size_t(100) << 20 : head.size();
            large_file(in, head, unit);
        }
        // Pairs enough that one slow run of either side moves no median: the machine's speed
        // drifts by a third between runs.
        Paired run = paired_runs({"cp", in, out}, {program, in, out}, 21);
        double peak = run.b_peak_kb / 1024.0, allowed = 32 + 2.0 * sections / (1 << 20);
        // A tail may cost 2.5 times cp, one of CR LF lines 3.5 (its copy drops a CR a byte at a
        // time); fifty names of 1 MB, each looked at and looked up, 5.
        std::string name = s.name;
        double goal = name.find("names") != std::string::npos                      ? 5
                      : name.size() > 5 && name.substr(name.size() - 5) == "_crlf" ? 3.5
                                                                                   : 2.5;
        std::printf("%-20s %9.1f %9.1f %7.2f %10.1f %10.1f  %s, %s\n", s.name, run.a_seconds * 1e3,
                    run.b_seconds * 1e3, run.ratio, peak, allowed,
                    run.ratio <= goal ? "met" : "NOT MET", peak <= allowed ? "met" : "NOT MET");
        fs::remove(in);
        fs::remove(out);
    }
}

// climb_tails: a seeded hill-climb over the line that a tail of 16 MB repeats, each step an
// edit of its pieces (one inserted, removed or replaced), kept where the program's run costs
// more against cp of the same file (the median of five pairs); prints each unit that costs more
// and, at the end, the hardest one's ratio at 100 MB
void climb_tails(const std::string &program, const fs::path &dir, unsigned seed, int steps)
{
    const std::vector<std::string> pieces = {"x",    "-",        ">",           "\r", "\n",
                                             " ",    "\xC3\xA1", "\xE9",        ",",  "\t",
                                             "\r\n", "->",       "\xE2\x82\xAC"};
    std::mt19937 gen(seed);
    std::string in = (dir / "climb.txt").string(), out = (dir / "climb.out.txt").string();
    const std::string head = TINY + "\n";
    // cost: the ratio of a tail of unit, at about size bytes, to cp of the same file
    auto cost = [&](const std::vector<std::string> &unit, size_t size, int pairs) {
        std::string line;
        for (const std::string &piece : unit)
            line += piece;
        large_file(in, head, line, size);
        return paired_runs({"cp", in, out}, {program, in, out}, pairs).ratio;
    };
    // written_out: a unit with its control characters and bytes beyond ASCII written out
    auto written_out = [](const std::vector<std::string> &unit) {
        std::string text;
        for (const std::string &piece : unit)
            for (unsigned char ch : piece) {
                char hex[8];
                std::snprintf(hex, sizeof hex,
                              ch == '\r'   ? "\\r"
                              : ch == '\n' ? "\\n"
                              : ch == '\t' ? "\\t"
                                           : "\\x%02X",
                              ch);
                text += ch >= 0x20 && ch < 0x7F ? std::string(1, static_cast<char>(ch)) : hex;
            }
        return text;
    };
    std::vector<std::string> unit;
    for (size_t n = 1 + gen() % 20; unit.size() < n;)
        unit.push_back(pieces[gen() % pieces.size()]);
    double best = cost(unit, 16u << 20, 5);
    std::printf("\nClimb over tails of 16 MB, seed %u, %d steps, against cp:\n", seed, steps);
    std::printf("%6s %7s  unit\n%6d %7.2f  %s\n", "step", "ratio", 0, best,
                written_out(unit).c_str());
    for (int step = 1; step <= steps; step++) {
        std::vector<std::string> next = unit;
        unsigned edit = gen() % 3;
        if (edit == 0 || next.size() < 2)
            next.insert(next.begin() + static_cast<long>(gen() % (next.size() + 1)),
                        pieces[gen() % pieces.size()]);
        else if (edit == 1)
            next.erase(next.begin() + static_cast<long>(gen() % next.size()));
        else
            next[gen() % next.size()] = pieces[gen() % pieces.size()];
        if (next.size() > 120)
            continue;
        double c = cost(next, 16u << 20, 5);
        if (c > best) {
            best = c;
            unit = next;
            std::printf("%6d %7.2f  %s\n", step, best, written_out(unit).c_str());
            std::fflush(stdout);
        }
    }
    std::printf("hardest: %s, %.2fx cp at 16 MB, %.2fx at 100 MB (median of nine pairs)\n",
                written_out(unit).c_str(), best, cost(unit, 100u << 20, 9));
    fs::remove(in);
    fs::remove(out);
}

} // namespace

int main(int argc, char **argv)
{
    // A folder of its own, so that two benches at once don't meet.
    std::string made = (fs::temp_directory_path() / "lossless-bench-XXXXXX").string();
    if (mkdtemp(made.data()) == nullptr)
        return 1;
    fs::path dir = made;
    // lossless_bench --climb-tails SEED STEPS [PROGRAM]: the climb alone
    if (argc >= 4 && std::string(argv[1]) == "--climb-tails") {
        climb_tails(argc > 4 ? argv[4] : LOSSLESS_BIN, dir,
                    static_cast<unsigned>(std::stoul(argv[2])), std::stoi(argv[3]));
        return 0;
    }
    // lossless_bench --sheets [PROGRAM]: the exercise sheets alone
    if (argc >= 2 && std::string(argv[1]) == "--sheets") {
        compare_sheets(argc > 2 ? argv[2] : LOSSLESS_BIN, dir);
        return 0;
    }
    // lossless_bench --large [PROGRAM [SHAPE …]]: the files of 100 MB alone, or those named
    if (argc >= 2 && std::string(argv[1]) == "--large") {
        compare_large(argc > 2 ? argv[2] : LOSSLESS_BIN, dir,
                      std::vector<std::string>(argv + std::min(argc, 3), argv + argc));
        return 0;
    }
    make_inputs(dir);
    for (const Input &in : inputs) {
        benchmark::RegisterBenchmark(("decomposition/" + in.name).c_str(), decomposition, in, dir);
        benchmark::RegisterBenchmark(("dependencies/" + in.name).c_str(), dependencies, in, dir);
        benchmark::RegisterBenchmark(("chase/" + in.name).c_str(), stepping_chase, in, dir);
        benchmark::RegisterBenchmark(("report/" + in.name).c_str(), report, in, dir);
    }
    benchmark::Initialize(&argc, argv);
    // The dependency reader echoes every line; the timings leave the console out.
    std::ostream console(std::cout.rdbuf());
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&console);
    reporter.SetErrorStream(&console);
    std::cout.rdbuf(nullptr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout.rdbuf(console.rdbuf());
    // The inputs stay in dir, to be profiled or run by hand.
    std::string program = argc > 1 ? argv[argc - 1] : LOSSLESS_BIN;
    compare_runs(program, dir);
    compare_near_names(program, dir);
    compare_sheets(program, dir);
    compare_large(program, dir);
    return 0;
}
