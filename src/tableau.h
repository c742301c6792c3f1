// tableau.h: the globals and operations of lossless, the tableau test for lossless-join
// decompositions. Rows are component schemas, columns are attributes; row 0 is the header row
// of attribute names and column 0 holds row labels that nothing reads.
#ifndef LOSSLESS_TABLEAU_H
#define LOSSLESS_TABLEAU_H

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
// On x86-64, 64 bytes may be looked at 32 at a time, by AVX2 where the processor has it; not on
// Windows, whose compiler keeps no 32-byte alignment of the stack that such registers may need.
#if defined(__x86_64__) && !defined(_WIN32)
#include <immintrin.h>
#define WIDE 1
#endif

const int ROWS = 31;          // tableau rows: the header row 0 and rows 1 … 30
const int COLS = 51;          // tableau columns: the label column 0 and attribute columns 1 … 50
const int NAMES = 50;         // names in one component line
const int FDS = 51;           // dependency lines
const int SIDE = 100;         // places of one column list: at most 99 names and the closing 0
const size_t BLOCK = 1 << 18; // the bytes read at once where a file is read in blocks

extern std::ifstream inp;              // the input file, opened by read_decomp and read on by vm_e
extern std::string str;                // the dependency line read last; empty after the components
extern std::filesystem::path inp_name; // input file name, from the command line or a prompt
extern std::filesystem::path out_name; // output file name, likewise

extern bool input_bom;  // the input starts with UTF-8's byte-order mark, which is no part of a name
extern int input_utf16; // 1: UTF-16 little-endian, 2: big-endian (by its mark), read as the
                        // UTF-8 it decodes to; 0: not UTF-16

// tabla[r][c]: row r, column c. Row 0 holds attribute names in columns 1 … oszlm-1; rows
// 1 … sorm-1 hold "0" where the component has the attribute, another symbol elsewhere.
extern std::string tabla[ROWS][COLS];
extern int sorm;  // exclusive bound of the component rows: components + 1, 0 before reading
extern int oszlm; // exclusive bound of the attribute columns: attributes + 1, 0 before reading
// comp_cols[r]: the columns of component row r, 1 … sorm-1, in the order its line names them,
// each once, ended by 0
extern int comp_cols[ROWS][COLS];

// Column lists: one side of one dependency, 1-based attribute columns (-1 for a name that is
// no attribute) ended by 0. Dependency d, for d in 0 … fd_count-1, is lhs_cols[d] -> rhs_cols[d].
extern int lhs_cols[FDS][SIDE];
extern int rhs_cols[FDS][SIDE];
extern int fd_count; // dependencies read, 0 … 51
// The sides as the chase uses them: the columns of lhs_cols[d] and rhs_cols[d], each once, in
// their first order, ended by 0; set when the chase starts.
extern int left[FDS][COLS];
extern int right[FDS][COLS];
// step_hook: when set, the chase steps through its passes and calls it after every application
// of a dependency that changed a cell, with the pass (from 1) and the dependency (from 0), the
// tableau standing as that application left it; when null, the chase's fixpoint is computed
// directly
extern void (*step_hook)(int pass, int d);

// Long names, lines, tails and the encoding are looked at sixteen bytes at once (GCC's and Clang's
// vectors, which the MinGW build has as well).
typedef unsigned char Bytes __attribute__((vector_size(16)));
typedef signed char Hits __attribute__((vector_size(16))); // what comparing Bytes gives

// sixteen: the sixteen bytes at p
inline Bytes sixteen(const char *p)
{
    Bytes x;
    std::memcpy(&x, p, 16);
    return x;
}

// hit_bits: a bit for each of the sixteen bytes of hit that is -1 (each is 0 or -1), bit i for
// byte i
inline uint64_t hit_bits(Hits hit)
{
#ifdef __SSE2__
    // x86 (the Windows build's target too) gathers the top bits of sixteen bytes at once.
    return static_cast<uint16_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(hit)));
#else
    // Each byte keeps the bit of its place in its eight, and one multiplication adds the eight
    // bits into the top byte.
    const Hits places = {1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128};
    uint64_t half[2];
    Hits kept = hit & places;
    std::memcpy(half, &kept, 16);
    return (half[0] * 0x0101010101010101u >> 56) | (half[1] * 0x0101010101010101u >> 56) << 8;
#endif
}

// byte_bits: a bit for each of the 64 bytes at p that is ch, bit i for byte i
inline uint64_t byte_bits(const char *p, char ch)
{
    uint64_t mask = 0;
#pragma GCC unroll 4
    for (int k = 0; k < 4; k++)
        mask |= hit_bits(sixteen(p + 16 * k) == static_cast<unsigned char>(ch)) << 16 * k;
    return mask;
}

// Where the processor has AVX2, the lines after the dependencies and the encoding are looked at
// 32 bytes at once.
extern bool widening;

// bits_of: byte_bits, 32 bytes at a time where wide is set, in code built for AVX2 (where it is
// inlined into a function that the flatten attribute makes whole)
template <bool wide> inline uint64_t bits_of(const char *p, char ch)
{
    return byte_bits(p, ch);
}
#ifdef WIDE
template <> __attribute__((target("avx2"))) inline uint64_t bits_of<true>(const char *p, char ch)
{
    __m256i c = _mm256_set1_epi8(ch);
    __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32));
    uint32_t bits_low = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, c)));
    uint32_t bits_high = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, c)));
    return bits_low | uint64_t(bits_high) << 32;
}
#endif

// ones: the bits set in x
inline int ones(uint64_t x)
{
    // Without an instruction for it, the compiler calls a function of its library; summed in
    // place, pairs of bits, then nibbles, then bytes by one multiplication.
    x -= x >> 1 & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>(x * 0x0101010101010101u >> 56);
}

// driver.cpp
bool wants_help(int argc, char *argv[]);    // the arguments ask for the usage text
bool wants_version(int argc, char *argv[]); // the arguments ask for the version
void print_version();                       // the program's name and version
bool read_options(int argc, char *argv[], bool &trace,
                  bool &page);             // -t, --html and the names, wherever; false when refused
void print_usage();                        // what the program does and how it is started
bool get_names(char *argv[]);              // the two file names; false when refused
void show_result(int verdict, bool trace); // on a terminal, the verdict and the output's full name
void pause_console();                      // keeps the console window open until a key is pressed

// text.cpp
void hiba(const std::filesystem::path &file, int line, const std::string &msg); // a message
void figyelmeztet(const std::filesystem::path &file, int line,
                  std::string_view msg); // a warning of a likely slip; the run goes on
void start_warnings();                   // a new run: no warning given yet
bool warnings_full();                    // no more warning is shown, only counted
void count_warnings(int n);              // counts n warnings that are not shown
void end_warnings();      // the count of the warnings left out, at the end of reading
std::string file_bytes(); // the bytes of the file named inp_name
void detect_encoding();   // sets input_bom and input_utf16 from the file's first bytes
void note_utf8(const char *text, size_t n,
               bool whole); // looks at the input's next n bytes for UTF-8; whole: they end a line
void note_ascii();          // the input's next bytes, one or more, are all below 0x80: as note_utf8
void end_utf8();            // the whole input has gone through note_utf8
bool utf8_input(); // the input file is in UTF-8, else in the single-byte code page; looks at the
                   // whole file first where the readers have not reached its end
bool utf16_text(std::string &text, int &line);    // the UTF-16 input as UTF-8; false at a bad unit
std::string utf16_bytes(const std::string &text); // UTF-8 text in the input's UTF-16
const size_t NAME_CUT = 40;                 // the characters of a name or line that a message shows
std::string shown(const std::string &name); // a name from the file as UTF-8, control characters
                                            // written out as \t, \0, \xNN, cut after NAME_CUT
std::string decoded(const std::string &text, size_t most); // the same, cut after most
std::string path_text(const std::filesystem::path &file);  // a file name as UTF-8
void put_text(std::ostream &os, const std::string &text);  // UTF-8 text onto the console
std::filesystem::path argument(char *argv[], int i);       // command-line argument i, as typed
bool read_answer(std::filesystem::path &name,
                 bool one_line); // the name typed at a prompt, empty for a line without one when
                                 // one_line is set; false at the end of standard input
bool on_console(bool output);    // standard output (or input) is a terminal, a console on Windows

// read.cpp
bool read_line(std::istream &in, std::string &line); // the next line, without its line break
std::string_view trimmed(std::string_view name);     // name without blanks and tabs around it
bool control(unsigned char ch);                      // ch is a control character
bool plain_name(std::string_view name, bool inside = true); // nothing in name looks like a slip
std::string name_slip(std::string_view name); // the slip that name looks like, or empty
bool open_input(std::ifstream &in);           // opens in on inp_name; false when refused
void close_input();                           // inp closed, the input's mapping given back
bool read_decomp();                           // the component lines into the tableau
bool read_deps();   // the dependency lines into the column lists, echoed; false when refused
void read_rest();   // the lines after the dependencies: warned of, copied as they are read
bool names_known(); // every dependency names attributes only; else the first is reported

// tableau.cpp
void init_tabla(); // every cell its row's symbol, the bounds 0
int keres(const std::string *row, const std::string &name); // lowest column of name, or -1

// chase.cpp
extern int written_cells[ROWS * COLS]; // the cells that the chase changed last, r * COLS + c, by
extern int written_count;              // rows, then as the columns came; how many
extern uint32_t applied_groups[ROWS];  // the groups of rows that agreed on the left side of the
extern int applied_count;              // last dependency the chase applied, as row sets, in the
                                       // order of their first rows; how many
int chase();                           // the chase, pass after pass; returns the passes
int fixpoint(); // the chase's final tableau computed directly; returns the steps it made
int full_row(); // the first row of "0" only, or 0
int lossless(); // 1 when some row holds only "0", else 0
int vm_e();     // 1: lossless, 0: not lossless, -1: refused (the message is already out)

// closure.cpp
using Attrs = uint64_t;               // a set of attribute columns, bit c for column c
Attrs side_set(const int *list);      // the columns of a column list as a set
Attrs component(int r);               // the attributes of component row r
Attrs closure(Attrs x);               // x's closure under the file's dependencies
Attrs projected_closure(Attrs x);     // x's closure under their projections onto the components
bool preserved(int d);                // the projections imply dependency d
void projected_reaches(Attrs *reach); // every left side's closure under the projections
int two_part_lossless(); // two components: 1 when their common attributes determine one's rest

// trace.cpp
// The record of the chase that -t shows, on the console and on the page: the tableau as read,
// and each application of a dependency that changed a cell.
struct Change {
    int r, c;        // the cell
    std::string was; // its symbol before the application
    std::string now; // and after it
};
struct Step {
    int pass;                     // the pass, from 1
    int d;                        // the dependency, from 0
    std::vector<uint32_t> groups; // the rows agreeing on the left side but not on the right
    std::vector<Change> changes;  // the cells it changed, row by row
};
extern std::string start_cells[ROWS][COLS];      // the cells as the decomposition reader left them
extern std::vector<Step> steps;                  // the applications that changed a cell, in order
void watch_chase();                              // has the chase step, recording each step
std::string notation(const std::string &symbol); // "a", or b and the row symbol
std::string columns_line();                      // the line of the column numbering
std::string rows_line();                         // the line of the rows' components
extern const char NOTATION_LINE[];               // the line that explains the symbols
std::string step_header(const Step &s);          // the line that names a step and its groups
std::vector<std::string> change_lines(const Step &s); // a step's changes, a line a column
std::string final_header();                           // the line over the final tableau
int proof_row(); // the all-"0" row that the proof names: one so from the start first
void replay(std::string (*cells)[COLS], const Step &s,
            bool (*marked)[COLS]); // applies step s to cells, marking the cells it changed
std::string proof(int verdict);    // why the verdict holds
std::string two_part_line();       // the two-component test, for two components
std::vector<std::string> preservation_lines(); // whether the dependencies are preserved
std::string wrap(const std::string &text);     // prose broken into lines of 79 characters
void print_trace(int verdict); // the numbering, the tableaux, the steps and the proof

// html.cpp
std::filesystem::path page_name(); // the page's file: the output's name ending in .html
bool write_page(int verdict);      // the page of the chase beside the output file

// mapped.cpp
// A stretch of the input file mapped into memory, its bytes read where they stand.
struct Mapped {
    const char *bytes = nullptr; // the stretch
    size_t size = 0;             // its bytes
    void *view = nullptr;        // the view that holds it, from where a view may begin
    size_t length = 0;           // the view's bytes
};
extern bool mapping;                   // the input may be mapped; where it is not, it is read
const size_t WINDOW = size_t(1) << 22; // what map_window is unless the tests set it
extern size_t map_window;              // the bytes of a long stretch mapped at once
extern bool keeping; // the input may be kept mapped whole for its sections; else a window each
bool map_input(uintmax_t from, size_t size,
               Mapped &m); // the input's bytes from … from + size; false: none mapped
bool map_window_at(uintmax_t from, uintmax_t end,
                   Mapped &m); // the window from from, up to end; false: none mapped
void unmap_input(Mapped &m);   // the stretch given back
void keep_input(); // the whole input mapped once, its stretches served from it till drop_kept
bool kept_bytes(uintmax_t from, size_t most, const char *&p,
                size_t &n);          // the kept input's bytes from from on; false: not kept
void drop_kept();                    // the input mapped by keep_input given back
uintmax_t input_size();              // the input file's bytes, 0 where they can't be known
void fresh_pages(char *p, size_t n); // the new memory at p … p + n had from the system at once

// report.cpp
extern bool packing; // close CR LF dropped from the copy by the processor's shuffle of bytes
void drop_copy();    // a copy that an earlier run left unfinished is closed and forgotten
bool start_copy();   // the output opened, the input up to where inp stands copied into it;
                     // false, saying nothing, where it is written whole at the end instead
void copy_bytes(const char *p, size_t n); // n more bytes of the input into the output
void copy_broken();                       // the input's rest could not be read
bool write_report(int verdict);           // the output file: the input's copy and the verdict

#endif
