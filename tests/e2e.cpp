// e2e.cpp: the test that runs a row of any area's table: the program started in a folder of its
// own on the row's arguments, input file and standard input, and what it printed, wrote and
// returned held to the row.
#include "e2e.h"

namespace e2e
{

TEST_P(E2e, Run)
{
    const Row &row = GetParam();
    fs::path dir = fresh_dir("lossless-e2e-" + std::string(row.name));
    if (row.input)
        spit(dir / "in.txt", *row.input);
    if (row.before)
        spit(dir / fs::u8path(row.output_file), *row.before);
    if (row.prepare)
        row.prepare(dir);
    std::string out, err;
    int status = run_program(dir, row.args, windows() && row.windows_in ? *row.windows_in : row.in,
                             out, err);
    if (row.pauses) {
        EXPECT_EQ(out, eol(row.out));
    } else {
        EXPECT_EQ(out.substr(0, eol(row.out).size()), eol(row.out)); // the usage starts so
    }
    EXPECT_EQ(err, eol(windows() && row.windows_err ? *row.windows_err : row.err));
    EXPECT_EQ(status, row.status);
    if (row.input) {
        EXPECT_EQ(slurp(dir / "in.txt"), *row.input) << "the input changed";
    }
    std::optional<std::string> expected = row.output ? eol(*row.output) : row.before;
    fs::path output = dir / fs::u8path(row.output_file);
    EXPECT_EQ(fs::exists(output), expected.has_value());
    if (expected && fs::exists(output)) {
        EXPECT_EQ(slurp(output), *expected);
    }
    fs::remove_all(dir);
}

} // namespace e2e
