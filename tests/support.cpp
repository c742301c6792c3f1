// support.cpp: the shared fixture of the in-process tests.
#include "support.h"

#include "tableau.h"

#include <fstream>
#include <iostream>
#include <iterator>

// wide_processor: true where the processor can look at 32 bytes at a time, as the run found
static bool wide_processor()
{
    static const bool found = widening; // before any test changes it
    return found;
}

void Run::SetUp()
{
    const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(t->test_suite_name()) + "." + t->name();
    for (char &ch : name)
        if (ch == '/')
            ch = '_';
    dir = std::filesystem::temp_directory_path() / ("lossless-unit-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    close_input();
    inp.clear();
    str.clear();
    inp_name = path("in.txt");
    out_name = path("out.txt");
    fd_count = 0;
    mapping = keeping = true;
    map_window = WINDOW;
    widening = wide_processor();
    init_tabla();
    old_out = std::cout.rdbuf(out.rdbuf());
    old_err = std::cerr.rdbuf(err.rdbuf());
}

void Run::TearDown()
{
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    close_input();
    std::filesystem::remove_all(dir);
}

void Reads::SetUp()
{
    Run::SetUp();
    mapping = GetParam().mapped;
    map_window = GetParam().window;
    keeping = GetParam().kept;
    widening = GetParam().wide && wide_processor();
}

// Windows of a block end where the blocks do; windows of 1000 bytes start anywhere in a page, and
// many stand in a block. Kept, the sections' windows are parts of one view of the whole input;
// else each is a view of its own, as the tail's always are. The tail and the encoding are looked
// at 32 bytes at a time in some ways and sixteen in others, so that both are tested wherever the
// processor has the wider.
INSTANTIATE_TEST_SUITE_P(
    Ways, Reads,
    ::testing::Values(Reading{"kept_windows_of_a_block", true, BLOCK, true, true},
                      Reading{"kept_windows_of_1000_bytes", true, 1000, true, false},
                      Reading{"windows_of_a_block", true, BLOCK, false, false},
                      Reading{"windows_of_1000_bytes", true, 1000, false, true},
                      Reading{"blocks", false, 0, false, false}),
    [](const ::testing::TestParamInfo<Reading> &info) { return std::string(info.param.what); });

std::string Run::path(const std::string &file) const
{
    return (dir / file).string();
}

bool Run::load(const std::string &text)
{
    init_tabla();
    close_input();
    write_file(inp_name, text);
    return read_decomp();
}

void write_file(const std::string &file, const std::string &bytes)
{
    std::ofstream f(file, std::ios::binary);
    f << bytes;
}

std::string read_file(const std::string &file)
{
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string cells(int r)
{
    std::string s;
    for (int c = 1; c < oszlm; c++)
        s += (c > 1 ? " " : "") + tabla[r][c];
    return s;
}

std::string list_text(const int *list)
{
    std::string s;
    for (int k = 0; list[k] != 0; k++)
        s += (k > 0 ? " " : "") + std::to_string(list[k]);
    return s;
}

void comps_from_tableau()
{
    for (int r = 1; r < sorm; r++) {
        int n = 0;
        for (int c = 1; c < oszlm; c++)
            if (tabla[r][c] == "0")
                comp_cols[r][n++] = c;
        comp_cols[r][n] = 0;
    }
}

void random_list(std::mt19937 &gen, int *list, int attrs, int most)
{
    int n = 1 + static_cast<int>(gen() % most);
    for (int k = 0; k < n; k++)
        list[k] = 1 + static_cast<int>(gen() % attrs);
    list[n] = 0;
}
