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

const int ROWS = 31;          // tableau rows: the header row 0 and rows 1 … 30
const int COLS = 51;          // tableau columns: the label column 0 and attribute columns 1 … 50
const int NAMES = 50;         // names in one component line
const int FDS = 51;           // dependency lines
const int SIDE = 100;         // places of one column list: at most 99 names and the closing 0
const size_t BLOCK = 1 << 18; // the bytes of the input read at once

extern std::ifstream inp; // the input file, opened once by read_decomp, read by every phase after
extern std::string str;   // the dependency line read last; empty after the components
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
// The sides as the chase and the trace use them: the columns of lhs_cols[d] and rhs_cols[d], each
// once, in their first order, ended by 0; set by the dependency reader.
extern int left[FDS][COLS];
extern int right[FDS][COLS];

// driver.cpp
bool wants_help(int argc, char *argv[]);    // the arguments ask for the usage text
bool wants_version(int argc, char *argv[]); // the arguments ask for the version
void print_version();                       // the program's name and version
struct SheetAsk;
bool read_options(int argc, char *argv[], bool &trace, bool &page, bool &summary,
                  SheetAsk &sheet); // -t, --html, --osszesito, --feladatsor and the names,
                                    // wherever; false when refused
std::vector<std::filesystem::path>
summary_files(char *argv[]);               // the names given for the
                                           // summary, patterns expanded on Windows
void print_usage();                        // what the program does and how it is started
bool get_names(char *argv[]);              // the two file names; false when refused
void show_result(int verdict, bool trace); // on a terminal, the verdict and the output's full name
void pause_console();                      // keeps the console window open until a key is pressed

// text.cpp
const int WARNINGS = 20; // the warnings shown in a run; the rest are counted only
void hiba(const std::filesystem::path &file, int line, const std::string &msg); // a message
void figyelmeztet(const std::filesystem::path &file, int line,
                  std::string_view msg); // a warning of a likely slip; the run goes on
void start_warnings();                   // a new run: no warning given yet
bool warnings_full();                    // no more warning is shown, only counted
void count_warnings(int n);              // counts n warnings that are not shown
void end_warnings();        // the count of the warnings left out, at the end of reading
int warnings_given();       // the warnings of this run, shown or only counted
std::string last_refusal(); // the run's last message of refusal, "… (3. sor)", or empty
const size_t NAME_CUT = 40; // the characters of a name or line that a message shows
// The characters that a name may hold without showing them: pasted from a web page or a word
// processor, or a mark saved inside the file. Each with its code point and its Hungarian name.
struct Invisible {
    const char *utf8;   // its bytes in UTF-8
    const char *code;   // U+XXXX
    const char *called; // what it is
};
extern const Invisible INVISIBLES[3]; // the no-break space (first), the zero-width space, the mark
const Invisible *invisible_char(std::string_view text); // the one that text starts with, or null
std::string shown(std::string_view name); // a name from the file as UTF-8, control characters
                                          // written out as \t, \0, \xNN, cut after NAME_CUT
std::string named(std::string_view name); // the same for a message: where it is cut, the … is
                                          // followed by the name's length, "(1048576 bájt)"
std::string decoded(std::string_view text, size_t most); // the same, cut after most
std::string article(std::string_view word); // "az" or "a", as the word (a name, a symbol, a
                                            // number, a set) is read aloud
std::string path_text(const std::filesystem::path &file);  // a file name as UTF-8
std::string shown_path(const std::filesystem::path &file); // the same, control characters and
                                                           // bytes of no UTF-8 written out
std::string shown_text(std::string_view text);             // UTF-8 text so, a file name's
void put_text(std::ostream &os, const std::string &text);  // UTF-8 text onto the console
std::filesystem::path argument(char *argv[], int i);       // command-line argument i, as typed
bool read_answer(std::filesystem::path &name, bool one_line,
                 std::filesystem::path *line =
                     nullptr); // the name typed at a prompt, empty for
                               // a line without one when one_line is set; false at the end of
                               // standard input. Where line is given and more words follow the
                               // name on its line, the name and those words into it
void drop_line();              // the rest of the line typed last left unread
bool on_console(bool output);  // standard output (or input) is a terminal, a console on Windows
bool console_written();        // all of standard output was written; else says so
std::string open_failure();    // why the file just failed to open, as ": nincs jogosultság",
                               // for the common reasons; else empty

// input.cpp
extern size_t input_block;      // the bytes of the input read at once: BLOCK, less in tests
extern void (*between_reads)(); // called after every read of the input where set (by tests)
bool start_input();             // inp just opened: its size and encoding; false when refused
size_t input_bytes(char *buf, size_t most); // the input's next bytes as they stand; 0 at its end
bool input_line(std::string &line, size_t most = std::string::npos,
                bool *cut = nullptr); // the text's next line, without its line break, at most
                                      // most bytes of it (cut set where it was longer); false on
                                      // a read error
bool input_ended();                   // the line read last ended the text
bool input_rest(const char *&p, size_t &n); // the text's next bytes, after the lines read; false
                                            // at its end
bool input_crlf();            // the text's last line end so far is CR LF (a UTF-16 text)
bool input_failed();          // a read failed, or the file ended before its size when opened
void rewind_input(bool text); // back to the input's start: of its text, or of its bytes
void watch_tail(int line);    // from where the readers stand, the text's lines, line the first,
                              // looked over for arrows as they are first read
void finish_input();          // the rest of the input read, so that all of it is looked over;
                              // the count of the warnings left out
void close_input();           // inp closed
bool utf8_input();            // the input file is in UTF-8, else in the single-byte code page
std::string utf16_bytes(const std::string &text); // UTF-8 text in the input's UTF-16

// read.cpp
std::string_view trimmed(std::string_view name); // name without blanks and tabs around it
bool control(unsigned char ch);                  // ch is a control character
bool plain_name(std::string_view name, bool inside = true); // nothing in name looks like a slip
bool empty_file();                            // the input file is empty: it has no line at all
std::string name_slip(std::string_view name); // the slip that name looks like, or empty
std::string invisible(std::string_view name); // the first invisible character in name, as
                                              // "U+00A0, nem törő szóköz", or empty
bool open_input(std::ifstream &in);           // opens in on inp_name; false when refused
bool read_decomp();                           // the component lines into the tableau
bool read_deps();        // the dependency lines into the column lists, echoed; false when refused
void make_sides();       // left and right from the column lists
bool names_known();      // every dependency names attributes only; else the first is reported
bool read_dep_section(); // the dependencies read and echoed, an empty line after them, the lines
                         // after them looked over (now or as they are copied), every name known;
                         // false when refused (the message is already out)
bool read_input();       // the components, then the dependency section, from the input file

// tableau.cpp
void init_tabla(); // every cell its row's symbol, the bounds 0
void fresh_run();  // the globals as a run of the input file starts with them
int keres(const std::string *row, const std::string &name); // lowest column of name, or -1

// chase.cpp
// The record of the chase that -t shows, on the console and on the page: each application of a
// dependency that changed a cell.
struct Change {
    int r, c;        // the cell
    std::string was; // its symbol before the application
    std::string now; // and after it
};
struct Step {
    int pass;                     // the pass, from 1
    int d;                        // the dependency, from 0
    std::vector<uint32_t> groups; // the rows agreeing on the left side but not on the right, in
                                  // the order of their first rows
    std::vector<Change> changes;  // the cells it changed, row by row
};
extern bool recording;          // the chase records its steps
extern std::vector<Step> steps; // the applications that changed a cell, in order, when recorded
int chase_on(std::string (*tableau)[COLS], int bound,
             bool recorded); // the chase of a tableau of bound rows; returns the passes
int chase();                 // the chase of the tableau read, recorded where recording is set
int full_row(const std::string (*tableau)[COLS] = tabla,
             int bound = sorm); // the first row of "0" only, or 0
int lossless();                 // 1 when some row holds only "0", else 0
int vm_e();                     // chases the tableau read: 1 lossless, 0 not lossless

// closure.cpp
using Attrs = uint64_t;          // a set of attribute columns, bit c for column c
Attrs side_set(const int *list); // the columns of a column list as a set
Attrs component(int r);          // the attributes of component row r
int closure_passes(const Attrs *lhs, const Attrs *rhs, size_t n, Attrs &x, Attrs goal, size_t skip,
                   long long &looks); // x grown to its closure under the dependencies lhs[d] ->
                                      // rhs[d] but the one numbered skip, or until it holds goal;
                                      // each dependency looked at counted in looks; returns the
                                      // passes over them
Attrs closure(Attrs x);               // x's closure under the file's dependencies
bool preserved(int d);                // the projections imply dependency d
bool all_preserved();                 // the projections imply every dependency
void projected_reaches(Attrs *reach); // every left side's closure under the projections
std::vector<std::vector<std::pair<Attrs, int>>>
z_growths();         // for each dependency, how its left side grows under the
                     // projections, component by component, round after round, until
                     // it holds the right side or stops: each new set with the
                     // component row that gave it
int two_part_side(); // two components: the first whose rest their common attributes determine, or 0
void fresh_closures();        // a run of closures under the file's dependencies begins
Attrs closure_again(Attrs x); // x's closure under them, in that run
long long closure_looks();    // the closures of that run and the dependencies they looked at
bool preserves(const std::vector<Attrs> &parts); // the projections onto the components of parts
                                                 // imply every dependency, in that run
Attrs projected_again(Attrs x, const std::vector<Attrs> &parts); // x's closure under those
                                                                 // projections, in that run

// design.cpp
const long long EXAM_LOOKS = 1 << 21; // the work of the exam's searches, at most: closures,
                                      // the dependencies they look at, and the like
const size_t KEYS_FOUND = 1000;       // the schema's keys found at most before their search stops
const size_t KEYS_SHOWN = 50;         // of them, those that the exam lists
struct Form {                         // a component's normal form
    bool known = false;               // found within the budget
    int span = 0;                     // the attributes its search ranges over
    std::vector<Attrs> keys;          // the component's keys, in order
    int nf = 0;                       // 4 for BCNF, else 3, 2 or 1
    Attrs x = 0, y = 0;               // below BCNF, the dependency X->Y that keeps it from the next
    Attrs key = 0;                    // below 2NF, the key that X is a proper part of
};
struct BcnfStep {        // a step of the BCNF decomposition: part s split along x->y
    Attrs s, x, y;       // the part, the left side, what x determines in s besides itself
    Attrs first, second; // the two parts it becomes: x with y, and x with the rest of s
};
struct Exam {                  // the rest of the exam question
    bool keys_known = false;   // the schema's keys, found within the budget
    int key_span = 0;          // the attributes their search ranges over
    std::vector<Attrs> keys;   // in order
    bool keys_stopped = false; // their search stopped at KEYS_FOUND: there are more
    std::vector<Form> forms;   // the form of each component, row 1 first
    bool kept = false;         // the decomposition preserves the dependencies
    bool asked = false;        // a better decomposition is due
    int span = 0;              // where it can't be given, the attributes of the search it needs
    bool cover_known = false;  // the minimal cover, found within the budget
    std::vector<std::pair<Attrs, int>> cover; // its dependencies X->A, A a column
    std::vector<int> cover_from;              // the file's dependency that each comes from
    bool suggested = false;                   // the synthesis and its checks were made
    std::vector<Attrs> parts;                 // its components
    bool lossless = false, preserving = false, third = false; // what its checks found
    bool bcnf_due = false;            // the schema is not in BCNF: a decomposition is due
    bool bcnf_known = false;          // and was made within the budget
    int bcnf_span = 0;                // where not, the attributes of the search it needs
    std::vector<BcnfStep> bcnf_steps; // its steps
    std::vector<Attrs> bcnf_parts;    // its parts
    bool bcnf_lossless = false, bcnf_all = false; // what its checks found: lossless by the
                                                  // chase, every part in BCNF
    std::vector<size_t> bcnf_lost; // the dependencies of the cover that it doesn't preserve
};
Attrs every_attribute();                    // the set of every attribute column
Form normal_form(Attrs s);                  // the normal form of component s
Exam exam(int verdict, bool every = false); // the keys, the forms, the cover, the suggestion
                                            // where due (with every always) and the BCNF
                                            // decomposition

// trace.cpp
extern std::string start_cells[ROWS][COLS];      // the cells as the decomposition reader left them
void watch_chase();                              // has the chase record its steps
std::string notation(const std::string &symbol); // "a", or b and the row symbol
std::string columns_line();                      // the line of the column numbering
std::string rows_line();                         // the line of the rows' components
std::string component_text(int r);               // "r2 = B,C": row r and its component
bool numbered_columns(); // the widest tableau of the run, its columns headed by their names, is
                         // wider than a line: the headers are the column numbers
extern const char NOTATION_LINE[];      // the line that explains the symbols
std::string step_header(const Step &s); // the line that names a step and its groups
std::vector<std::string>
change_lines(const Step &s,
             std::string (*symbol)(const std::string &) =
                 notation);    // a step's changes, a line a column, each symbol as symbol gives it
const size_t DRAWN_STEPS = 60; // the steps after which the tableau is drawn, at most
extern const char UNDRAWN_LINE[]; // the line that says the later steps show only their changes
std::string final_header();       // the line over the final tableau
int proof_row(); // the all-"0" row that the proof names: one so from the start first
void replay(std::string (*cells)[COLS], const Step &s,
            bool (*marked)[COLS]);     // applies step s to cells, marking the cells it changed
std::string verdict_line(int verdict); // the verdict in words, as the console and the page say it
std::string proof(int verdict);        // why the verdict holds
std::string two_part_line();           // the two-component test, for two components
std::vector<std::string> preservation_lines(); // whether the dependencies are preserved
std::string wrap(const std::string &text);     // prose broken into lines of 79 characters
size_t width(std::string_view text);           // the characters of UTF-8 text, every byte but the
                                               // continuation bytes
std::string set_text(Attrs set);               // a set as "{A,B}", in column order
const char *form_name(int nf);                 // "BCNF", "3NF", "2NF" or "1NF"
std::string form_line(int r, const Form &f);   // the line of component row r's form f
const Exam &run_exam(int verdict);             // the exam of this run, made once
std::vector<std::vector<std::string>> exam_parts(const Exam &e); // its lines, part by part
void print_trace(int verdict); // the numbering, the tableaux, the steps and the proof

// html.cpp
std::filesystem::path page_name(); // the page's file: the output's name ending in .html
bool write_page(int verdict,
                const std::filesystem::path &name); // the page of the chase, named name beside
                                                    // the output file; false when refused
void show_page(const std::filesystem::path &name);  // on the console, where the page went
std::string page_head(const std::string &title);    // a page's start up to its heading, in the
                                                    // page's style
std::string html_text(const std::string &text);     // text as markup shows it
void answers_html(std::ostream &out, int verdict, const Exam &e,
                  const std::string &suffix); // the answers to the file read: the final tableau,
                                              // the verdict, the preservation and the exam e,
                                              // their ids ending in suffix

// summary.cpp
std::string summary_head(bool console); // the table's first line, after UTF-8's mark where it
                                        // goes to no console
std::string summary_line(const std::filesystem::path &file, const std::string &label,
                         bool &refused); // the line of the file, read and chased, named label;
                                         // refused set where it is refused
int write_summary(
    const std::vector<std::filesystem::path> &files); // the table of the files'
                                                      // answers on standard output; the exit status

// sheet.cpp
struct SheetAsk {                 // what --feladatsor asks for
    int count = 0;                // the exercises, 0 where no sheet is asked for
    std::filesystem::path folder; // where they go
    int size = 1;                 // 0 small, 1 middling, 2 large
    bool seeded = false;          // the seed is given
    uint64_t seed = 0;            // and is this
};
struct Exercise {                // an exercise of a sheet: attributes 0 … attrs - 1
    int attrs = 0;               // (A, B, …), its components and dependencies as
    std::vector<unsigned> comps; // sets of them, bit a for attribute a
    std::vector<std::pair<unsigned, unsigned>> deps;
};
std::vector<int> canonical(const Exercise &ex); // ex written alike for every renaming of its
                                                // attributes and order of its lines
struct SheetSize {                              // a size of exercise: the least and the most
    const char *name;                           // attributes, components and dependencies
    int attrs[2], comps[2], deps[2];
};
extern std::vector<Exercise> chosen; // the sheet's exercises, in order
bool draw_sheet(int n, const SheetSize &s,
                uint64_t seed); // n distinct exercises of size s into chosen, each answered by
                                // the program; false, with the message out, where it can't
int sheet_size(const std::string &name); // the size named name, or -1
int write_sheet(const SheetAsk &ask);    // the sheet's files into its folder; the exit status

// report.cpp
bool write_report(int verdict); // the output file: the input's copy and the verdict

// files.cpp
struct Whole {                    // a file replaced whole or not at all
    std::filesystem::path target; // the file replaced (where a link points)
    std::filesystem::path temp;   // the new file beside it, empty where it is written in place
    int fd = -1;               // the descriptor of the run's own that it is written through, or -1
    std::ofstream file;        // the file written, where it is no descriptor
    std::ostream out{nullptr}; // what writes it
    std::string why;           // why it can't be written, where open_whole refused it
};
void hold_standard_files(); // descriptors 0, 1 and 2 that the caller closed held on the null device
void out_of_memory();       // memory ran out: the new files removed, said, the run ended
bool output_usable(const std::filesystem::path &name); // name can be written; else says why
std::filesystem::path written_file(const std::filesystem::path &name); // the file that writing
                                                                       // name writes: links
                                                                       // followed
bool open_whole(const std::filesystem::path &name, std::ios::openmode mode,
                Whole &w); // w.out on a new file that will replace name; false, with the
                           // reason in w.why, where name can't be written
bool close_whole(const std::filesystem::path &name,
                 Whole &w); // w.out closed, and its file renamed over name (where not held);
                            // false on an error, said
void drop_whole(Whole &w);  // the new file removed, the old one left as it was
void hold_replacing();      // the files closed from now on wait for replace_held
bool replace_held(bool ok); // where ok, the waiting files renamed over their old ones, together;
                            // else removed; false where not ok or a rename failed, said
bool scratch_folder(std::filesystem::path &made); // a new folder of the run's own among the
                                                  // system's temporary files; false, with the
                                                  // message out, where none can be made
bool is_standard_output(const std::filesystem::path &name); // name is standard output's file

// bytes.cpp: the loops that look at more than one byte at a time, each with a twin (the name
// ending in _bytes) that looks at one byte at a time and gives the same
size_t utf8_length(const unsigned char *p,
                   const unsigned char *end); // the bytes of the UTF-8 character at p, 0: none
struct Utf8Scan {                             // where the check of bytes for UTF-8 stands
    bool bad = false;                         // a byte that is no UTF-8 was met
    bool multibyte = false;                   // a character of several bytes was met
    unsigned char cut[4] = {};                // the first bytes of a character that the bytes
    size_t cut_size = 0;                      // so far end in, and how many
};
void scan_utf8(Utf8Scan &s, const char *p, size_t n); // the next n bytes at p, checked
void scan_utf8_bytes(Utf8Scan &s, const char *p, size_t n);
void end_scan(Utf8Scan &s); // the bytes have ended: a character they cut is bad
struct TailScan {           // where the look for arrows in the lines after the sections stands
    long line = 0;          // the line at hand
    bool fresh = true;      // it holds no arrow yet
    bool dash = false;      // the byte before was a "-"
};
long arrow_lines(TailScan &t, const char *p, size_t n, long *found,
                 long most); // the lines of the n bytes at p that hold an arrow (the one at hand
                             // only where it held none yet); the first most of them into found
long arrow_lines_bytes(TailScan &t, const char *p, size_t n, long *found, long most);
size_t copy_without_crlf(const char *p, size_t n,
                         char *w); // the n bytes at p into w, less the CR of each CR LF among
                                   // them; returns the bytes put; w has 64 bytes of room more
size_t copy_without_crlf_bytes(const char *p, size_t n, char *w);
char *put_utf8(char *w, uint32_t cp);      // code point cp in UTF-8 at w; returns the end of it
uint32_t unit_at(const char *p, bool big); // the UTF-16 unit of the two bytes at p, big-endian
                                           // where big is set
size_t utf16_chars(const char *p, size_t n, bool big, bool last, char *&w,
                   bool &bad); // the whole characters of the n bytes of UTF-16 at p, big-endian
                               // where big is set, into w as UTF-8 where w is given (w moved
                               // past them), else only checked; a first half of a pair at the
                               // end waits for the next bytes unless last is set. Returns the
                               // bytes taken; bad set at a half of a pair without its other,
                               // and where last is set at a unit cut short
size_t last_line_feed(const char *p, size_t n); // where the last line feed of the n bytes at p
                                                // is; n where they hold none
size_t ascii_units(const char *p, size_t n, bool big,
                   char *w); // the n / 2 units of the UTF-16 bytes at p into w, a byte each: a
                             // unit of ASCII as it is, any other as its low byte with the top
                             // bit set; returns how many
size_t ascii_units_bytes(const char *p, size_t n, bool big, char *w);
bool unusual(const char *p, size_t n); // one of the n bytes at p is a control character, a
                                       // bracket, or a first byte of an invisible character
bool unusual_bytes(const char *p, size_t n);

#endif
