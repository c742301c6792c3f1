// bench.cpp: the phases of a run, timed on the three-line example, on the reverse chain at the
// bounds, on dense random inputs at the bounds and on the hardest inputs that a search finds;
// then whole runs of the program, side by side, as ratios to the three-line example.
#include "search.h"
#include "tableau.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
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
    std::printf("hardest for %s: %d, and %d passes of the stepping chase, %d class look-ups of "
                "the fixpoint\n",
                w == Work::passes ? "the stepping chase" : "the fixpoint", most,
                work_of(best, Work::passes), work_of(best, Work::lookups));
    return best;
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
        {"most_lookups", shape_text(hardest(Work::lookups))},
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
    inp.close();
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

void direct_fixpoint(benchmark::State &state, const Input &in, const fs::path &dir)
{
    chase_with(state, in, dir, fixpoint, "lookups");
}

void report(benchmark::State &state, const Input &in, const fs::path &dir)
{
    start(in, dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(write_report(1));
}

// whole_run: seconds that one run of the program on input takes, standard streams on /dev/null
double whole_run(const std::string &program, const Input &in, const fs::path &dir)
{
    std::string out = (dir / "whole.out.txt").string();
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execl(program.c_str(), program.c_str(), in.path.c_str(), out.c_str(),
              static_cast<char *>(nullptr));
        _exit(127);
    }
    int status;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// compare_runs: whole runs of every input in turn, round after round, and their medians as
// ratios to the three-line example
void compare_runs(const std::string &program, const fs::path &dir)
{
    const int rounds = 201;
    std::vector<std::vector<double>> times(inputs.size());
    for (int round = 0; round < rounds; round++)
        for (size_t i = 0; i < inputs.size(); i++)
            times[i].push_back(whole_run(program, inputs[i], dir));
    std::vector<double> median;
    for (auto &t : times) {
        std::sort(t.begin(), t.end());
        median.push_back(t[t.size() / 2]);
    }
    std::printf("\nWhole runs of %s, median of %d, side by side:\n", program.c_str(), rounds);
    std::printf("%-18s %10s %8s  %s\n", "input", "ms", "ratio", "target (at most 1.5x)");
    for (size_t i = 0; i < inputs.size(); i++)
        std::printf("%-18s %10.3f %8.2f  %s\n", inputs[i].name.c_str(), median[i] * 1e3,
                    median[i] / median[0], median[i] <= 1.5 * median[0] ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char **argv)
{
    fs::path dir = fs::temp_directory_path() / "lossless-bench";
    fs::create_directories(dir);
    make_inputs(dir);
    for (const Input &in : inputs) {
        benchmark::RegisterBenchmark(("decomposition/" + in.name).c_str(), decomposition, in, dir);
        benchmark::RegisterBenchmark(("dependencies/" + in.name).c_str(), dependencies, in, dir);
        benchmark::RegisterBenchmark(("chase/" + in.name).c_str(), stepping_chase, in, dir);
        benchmark::RegisterBenchmark(("fixpoint/" + in.name).c_str(), direct_fixpoint, in, dir);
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
    compare_runs(argc > 1 ? argv[argc - 1] : LOSSLESS_BIN, dir);
    return 0;
}
