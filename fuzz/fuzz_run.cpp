// fuzz_run.cpp: a whole run in-process on the fuzzer's bytes as the input file: the
// decomposition, the dependencies and the chase, and the report into a temporary output file.
#include "tableau.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

// bytes_of: the whole of file
static std::string bytes_of(const std::string &file)
{
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each worker process has a folder of its own.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("lossless-fuzz-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    static std::ostringstream console;
    std::cout.rdbuf(console.rdbuf());
    std::cerr.rdbuf(console.rdbuf());
    console.str("");

    const std::string input(reinterpret_cast<const char *>(data), size);
    inp_name = (dir / "in.txt").string();
    out_name = (dir / "out.txt").string();
    {
        std::ofstream f(inp_name, std::ios::binary | std::ios::trunc);
        f << input;
    }
    fs::remove(out_name);
    inp.close();
    inp.clear();
    str.clear();
    fd_count = 0;

    init_tabla();
    bool ok = read_decomp();
    int verdict = ok ? vm_e() : -1;
    inp.close();
    ok = verdict >= 0 && write_report(verdict);

    // What a run promises whatever the bytes: the input stays as it was, a refused run leaves no
    // output file, and a finished one ends its output file with the verdict.
    if (bytes_of(inp_name) != input)
        std::abort();
    if (!ok && fs::exists(out_name))
        std::abort();
    const std::string tail = verdict == 1 ? "vesztes\xE9gmentes" : "nem vesztes\xE9gmentes";
    std::string out = ok ? bytes_of(out_name) : tail;
    if (out.size() < tail.size() || out.compare(out.size() - tail.size(), tail.size(), tail) != 0)
        std::abort();
    return 0;
}
