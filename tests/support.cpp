// support.cpp: the shared fixture of the in-process tests.
#include "support.h"

#include "tableau.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

void Run::SetUp()
{
    const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(t->test_suite_name()) + "." + t->name();
    for (char &ch : name)
        if (ch == '/')
            ch = '_';
    // A folder of its own, so that two runs of the tests at once don't meet.
    std::string folder =
        (std::filesystem::temp_directory_path() / ("lossless-unit-" + name + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    dir = folder;
    close_input();
    inp.clear();
    str.clear();
    inp_name = path("in.txt");
    out_name = path("out.txt");
    fd_count = 0;
    input_block = BLOCK;
    between_reads = nullptr;
    init_tabla();
    old_out = std::cout.rdbuf(out.rdbuf());
    old_err = std::cerr.rdbuf(err.rdbuf());
}

void Run::TearDown()
{
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    between_reads = nullptr;
    close_input();
    std::filesystem::remove_all(dir);
}

void Reads::SetUp()
{
    Run::SetUp();
    input_block = GetParam().block;
}

// Blocks of the program's own size; of 1000 bytes, many to a long name or tail; and of 61, an odd
// size that cuts every unit of a UTF-16 file and every CR LF somewhere.
INSTANTIATE_TEST_SUITE_P(Ways, Reads,
                         ::testing::Values(Reading{"blocks", BLOCK},
                                           Reading{"blocks_of_1000_bytes", 1000},
                                           Reading{"blocks_of_61_bytes", 61}),
                         [](const ::testing::TestParamInfo<Reading> &info) {
                             return std::string(info.param.what);
                         });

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

int read_and_chase()
{
    return read_dep_section() ? vm_e() : -1;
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
