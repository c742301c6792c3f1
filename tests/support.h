// support.h: the fixture that the in-process tests share: fresh globals, a temporary folder
// for the input and output files, and the console captured.
#ifndef LOSSLESS_SUPPORT_H
#define LOSSLESS_SUPPORT_H

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

class Run : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // path: the name of file in this test's folder
    std::string path(const std::string &file) const;
    // load: a fresh tableau, text as the input file and its decomposition read; false when
    // refused
    bool load(const std::string &text);

    std::filesystem::path dir; // this test's folder
    std::ostringstream out;    // what the run printed on standard output
    std::ostringstream err;    // what it printed on standard error

  private:
    std::streambuf *old_out = nullptr;
    std::streambuf *old_err = nullptr;
};

// How a test's input is read: in blocks of block bytes at a time
struct Reading {
    const char *what;
    size_t block;
};

// Reads: Run, for each size of the blocks in which the input is read, so that what a block's end
// cuts (a character, a name, an arrow, a CR LF) is tested wherever it falls
class Reads : public Run, public ::testing::WithParamInterface<Reading>
{
  protected:
    void SetUp() override;
};

// write_file: makes file hold bytes exactly
void write_file(const std::string &file, const std::string &bytes);
// read_file: the bytes of file
std::string read_file(const std::string &file);
// cells: the cells of row r in columns 1 … oszlm-1, joined by blanks
std::string cells(int r);
// list_text: a column list up to its 0, entries joined by blanks
std::string list_text(const int *list);

// read_and_chase: after load, the dependency section read and the tableau chased, as a run does:
// the verdict, or -1 where refused
int read_and_chase();

// comps_from_tableau: the components' column lists from the "0" cells of a tableau set by hand
void comps_from_tableau();

// random_list: a column list of up to most entries, columns 1 … attrs, repeats likely
void random_list(std::mt19937 &gen, int *list, int attrs, int most);

#endif
