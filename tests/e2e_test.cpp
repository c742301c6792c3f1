// e2e_test.cpp: whole runs of the built program, one row per case: arguments, standard input,
// the input file, and what the run must print, write and return.
//
// Settings, from the environment, so that the same table runs another build:
//   LOSSLESS_CMD     the command that starts the program, words split at blanks
//                    (default: the native build)
//   LOSSLESS_TARGET  "windows" for a Windows build: CR LF line breaks in the console and the
//                    output file
//
// The rows run with standard input and output in files: the pause at the end prints nothing and
// waits for nothing there, on both systems.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const std::string PAUSE = "A folytatáshoz nyomjon meg egy billentyűt . . .\n";
const std::string OK = "vesztes\xE9gmentes";
const std::string NOT_OK = "nem vesztes\xE9gmentes";
const std::string NOT_OK_UTF8 = "nem vesztes\xC3\xA9gmentes";
const std::string OVERVIEW = "A,B\nB,C\n\nB->C\n";
const std::string OVERVIEW_ECHO = "2;  => 3; \n\n";
const std::string USAGE_START = "Használat: lossless [-t] [--html] [INPUT [OUTPUT]]\n";
const std::string LOSSY_PROOF =
    "A végső tabló relációnak tekintve (minden jel egy-egy érték) teljesíti az\n"
    "    összes függőséget, a komponensekre vett vetületeinek természetes\n"
    "    összekapcsolása viszont tartalmazza a csupa „a” jelből álló sort, amely\n"
    "    nincs a tablóban: ez ellenpélda.\n\n";
// The line that explains the symbols, wrapped at 79 characters.
const std::string NOTATION = "Jelek: a = kitüntetett jel (az attribútum a sor komponensében van),\n"
                             "    bN = az N. sor saját jele; oszloponként más-más érték.\n";

// lossless_proof: the proof of a lossless verdict whose row r (1 … 9) holds only a's
std::string lossless_proof(int r)
{
    return "Az r" + std::to_string(r) +
           " sor csupa „a” jelből áll, ezért bármely, a függőségeket teljesítő\n"
           "    relációban a komponensekre vett vetületek természetes összekapcsolásának\n"
           "    minden sora benne van az eredeti relációban is.\n\n";
}

// fresh_dir: a new folder of the system's temporary one, named for what it is for, that no other
// run of the tests meets
fs::path fresh_dir(const std::string &what)
{
    std::string name = (fs::temp_directory_path() / (what + "-XXXXXX")).string();
    if (mkdtemp(name.data()) == nullptr)
        std::abort();
    return name;
}

// warning: the warning msg about line n of in.txt
std::string warning(int n, const std::string &msg)
{
    return "lossless: in.txt:" + std::to_string(n) + ": figyelmeztetés: " + msg + "\n";
}

// The warnings of a decomposition without dependencies, of a line after the dependencies that
// holds an arrow, and of an empty name.
std::string NO_DEPENDENCY(int n)
{
    return warning(n, "a komponensek után nincs függőség");
}
std::string NOT_READ(int n)
{
    return warning(n, "a sor függőségnek látszik, de csak másolat lesz: az előtte álló üres sor "
                      "lezárta a függőségeket");
}
const std::string NO_COMPONENT = warning(1, "a fájlban nincs komponens");
// The advice for a component line in a schema's notation, before the line's own names.
const std::string NOTATION_ADVICE =
    "a séma jelölését – R(…), {…}, R1 = – nem kell a fájlba írni, csak az attribútumokat: ";
std::string EMPTY_NAME(int n)
{
    return warning(n, "üres név: két vessző egymás után, vagy vessző a sor elején vagy végén");
}

// The trace of the three-line example.
const std::string OVERVIEW_TRACE =
    "Oszlopok: 1 = A, 2 = B, 3 = C\n"
    "Sorok: r1 = A,B; r2 = B,C\n" +
    NOTATION +
    "\n"
    "Kezdő tabló:\n"
    "    A   B  C\n"
    "r1  a   a  b1\n"
    "r2  b2  a  a\n"
    "\n"
    "1. kör, 1. függőség (B->C), a bal oldalon egyező sorok: r1, r2\n"
    "    C: b1 -> a (r1)\n"
    "    A   B  C\n"
    "r1  a   a  a*\n"
    "r2  b2  a  a\n"
    "\n"
    "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
    "    A   B  C\n"
    "r1  a   a  a\n"
    "r2  b2  a  a\n"
    "\n"
    "Eredmény: veszteségmentes\n" +
    lossless_proof(1) +
    "Kétrészes teszt: a két komponens közös attribútuma B; {B}⁺ = {B,C}, amely\n"
    "    tartalmazza az r2 többi attribútumát (C), tehát veszteségmentes.\n"
    "\n"
    "Függőségőrzés: igen\n"
    "1. függőség (B->C): {B} → {B,C} (r2); megvan.\n"
    "Minden függőség következik a komponensekre vetített függőségekből.\n"
    "\n"
    "Kulcs: {A,B}\n"
    "\n"
    "Normálformák:\n"
    "r1 = A,B: kulcs: {A,B}; BCNF.\n"
    "r2 = B,C: kulcs: {B}; BCNF.\n"
    "\n"
    "Minimális fedés: B->C\n"
    "\n"
    "BCNF-felbontás:\n"
    "1. lépés: A,B,C szétbontva a B->C mentén ({B} nem szuperkulcs): B,C és A,B.\n"
    "BCNF-eredmény: (1) B,C; (2) A,B; veszteségmentes, függőségőrző.\n"
    "\n";

// setting: the environment variable name, or fallback when it is not set
std::string setting(const char *name, const std::string &fallback)
{
    const char *v = std::getenv(name);
    return v ? v : fallback;
}

// windows: true when the table runs a Windows build
bool windows()
{
    return setting("LOSSLESS_TARGET", "native") == "windows";
}

// eol: text with the line breaks the program writes
std::string eol(const std::string &text)
{
    if (!windows())
        return text;
    std::string s;
    for (char ch : text)
        s += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return s;
}

std::string slurp(const fs::path &file)
{
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void spit(const fs::path &file, const std::string &bytes)
{
    std::ofstream f(file, std::ios::binary);
    f << bytes;
}

// Row: a case of the table, its fields named where it gives them; a field it leaves out is empty,
// 0 or none as below
struct Row {
    const char *name = "";
    std::vector<std::string> args = {};
    std::string in = "";                   // standard input
    std::optional<std::string> input = {}; // the bytes of in.txt; none: no such file
    std::string out = "";                  // standard output, the pause's message left out
    std::string err = "";                  // standard error
    int status = 0;
    std::optional<std::string> output = {};         // out.txt afterwards; none: as before the run
    std::optional<std::string> before = {};         // out.txt before the run; none: absent
    void (*prepare)(const fs::path &dir) = nullptr; // more files for the case
    bool pauses = true;
    std::optional<std::string> windows_err = {}; // standard error of a Windows build, if other
    std::optional<std::string> windows_in = {};  // standard input for a Windows build, if other
    const char *output_file = "out.txt";         // the file that output and before are about
};

// copy_input_to: a prepare step that copies in.txt to the file name
template <const char *name> void copy_input_to(const fs::path &dir)
{
    fs::copy_file(dir / "in.txt", dir / fs::u8path(name));
}

// File names beyond ASCII and with blanks, as UTF-8.
const char ACCENTED[] = "példa.txt";
const char NON_LATIN[] = "παράδειγμα.txt";
const char BLANKS[] = "Új mappa.txt";
const char FELADAT3[] = "Feladat3.txt";
const char TWO_DOTS[] = "adat.2024.txt";

// lines: n lines, each holding its own attribute a<i>, then the empty line
std::string lines(int n)
{
    std::string s;
    for (int i = 1; i <= n; i++)
        s += "a" + std::to_string(i) + "\n";
    return s + "\n";
}

// names: n distinct names joined by commas, on one line, then the empty line
std::string names(int n)
{
    std::string s;
    for (int i = 1; i <= n; i++)
        s += (i > 1 ? "," : "") + ("a" + std::to_string(i));
    return s + "\n\n";
}

// bytes: a string literal's bytes, NULs included
template <size_t N> std::string bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

// repeat: text n times over
std::string repeat(const std::string &text, int n)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += text;
    return s;
}

// rule: the dependency lhs->rhs on n lines
std::string rule(int n, const std::string &lhs, const std::string &rhs)
{
    return repeat(lhs + "->" + rhs + "\n", n);
}

// rule_echo: the echo of B->C over the header A B C, on n lines
std::string rule_echo(int n)
{
    return repeat("2;  => 3; \n", n);
}

const std::vector<Row> &rows()
{
    const std::vector<std::string> io = {"in.txt", "out.txt"};
    static const std::vector<Row> table = {
        // The file names.
        {.name = "two_arguments",
         .args = io,
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK},
        // A shell's *.txt over three exercises: refused before anything is read or written,
        // the second exercise (the output's name) left as it was.
        {.name = "three_arguments",
         .args = {"in.txt", "out.txt", "more"},
         .input = OVERVIEW,
         .err = "lossless: túl sok fájlnév (3): legfeljebb egy input és egy output adható meg\n",
         .status = 1,
         .before = "the second exercise\n"},
        {.name = "prompts",
         .in = "in.txt\nout.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "two_words_on_the_first_prompt",
         .in = "  in.txt out.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "empty_lines_at_a_prompt",
         .in = "\n  \n\tin.txt\n\nout.txt",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "one_argument",
         .args = {"in.txt"},
         .in = "out.txt\n",
         .input = OVERVIEW,
         .out = "Output neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "help",
         .args = {"--help"},
         .input = OVERVIEW,
         .out = USAGE_START,
         .pauses = false},
        {.name = "help_short",
         .args = {"-h"},
         .input = OVERVIEW,
         .out = USAGE_START,
         .pauses = false},
        {.name = "help_first_whatever_follows",
         .args = {"--help", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = USAGE_START,
         .pauses = false},
        {.name = "version",
         .args = {"--version", "in.txt"},
         .input = OVERVIEW,
         .out = "lossless " LOSSLESS_VERSION "\n",
         .pauses = false},
        // --help and --version win wherever they stand.
        {.name = "help_last",
         .args = {"in.txt", "out.txt", "--help"},
         .input = OVERVIEW,
         .out = USAGE_START,
         .pauses = false},
        {.name = "version_after_the_names",
         .args = {"in.txt", "out.txt", "--version"},
         .input = OVERVIEW,
         .out = "lossless " LOSSLESS_VERSION "\n",
         .pauses = false},
        // After "--" an argument is a name, one like an option too.
        {.name = "help_after_the_end_of_the_options",
         .args = {"in.txt", "--", "--help"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .output_file = "--help"},
        {.name = "end_of_input_at_the_prompts",
         .input = OVERVIEW,
         .out = "Input neve:\n",
         .err = "lossless: nincs megadva az input fájl neve\n",
         .status = 1},
        {.name = "end_of_input_at_the_second_prompt",
         .in = "in.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n",
         .err = "lossless: nincs megadva az output fájl neve\n",
         .status = 1},
        {.name = "end_of_input_after_one_argument",
         .args = {"in.txt"},
         .input = OVERVIEW,
         .out = "Output neve:\n",
         .err = "lossless: nincs megadva az output fájl neve\n",
         .status = 1},
        {.name = "empty_argument",
         .args = {"", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: nincs megadva az input fájl neve\n",
         .status = 1},
        // The input file.
        // A wrong input name is refused before the output name is asked for.
        {.name = "missing_input_at_the_prompt",
         .in = "nope.txt\nout.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\n",
         .err = "lossless: nope.txt: nem nyitható meg olvasásra\n",
         .status = 1},
        {.name = "missing_input_with_one_argument",
         .args = {"nope.txt"},
         .in = "out.txt\n",
         .input = OVERVIEW,
         .err = "lossless: nope.txt: nem nyitható meg olvasásra\n",
         .status = 1},
        {.name = "missing_input",
         .args = {"nope.txt", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: nope.txt: nem nyitható meg olvasásra\n",
         .status = 1},
        {.name = "directory_as_input",
         .args = {"sub", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: sub: nem közönséges fájl\n",
         .status = 1,
         .prepare = [](const fs::path &d) { fs::create_directory(d / "sub"); }},
        {.name = "29_components",
         .args = io,
         .input = lines(29),
         .out = "\n",
         .err = "lossless: in.txt:30: figyelmeztetés: a komponensek után nincs függőség\n",
         .output = lines(29) + "\n\n" + NOT_OK},
        {.name = "30_components",
         .args = io,
         .input = lines(30),
         .err = "lossless: in.txt:30: legfeljebb 29 komponens lehet\n",
         .status = 1},
        {.name = "50_attributes",
         .args = io,
         .input = names(50),
         .out = "\n",
         .err = "lossless: in.txt:2: figyelmeztetés: a komponensek után nincs függőség\n",
         .output = names(50) + "\n\n" + OK},
        {.name = "51_attributes",
         .args = io,
         .input = "a51\n" + names(50),
         .err = "lossless: in.txt:2: legfeljebb 50 különböző attribútum lehet\n",
         .status = 1},
        {.name = "51_names_in_a_line",
         .args = io,
         .input = "a1," + names(50),
         .err = "lossless: in.txt:1: egy sorban legfeljebb 50 név lehet\n",
         .status = 1},
        {.name = "refusal_keeps_an_existing_output",
         .args = io,
         .input = lines(30),
         .err = "lossless: in.txt:30: legfeljebb 29 komponens lehet\n",
         .status = 1,
         .before = std::string("old\n")},
        // The dependency section on the console.
        {.name = "no_dependency_section",
         .args = io,
         .input = "A,B\nB,C\n\n",
         .out = "\n",
         .err = NO_DEPENDENCY(3),
         .output = "A,B\nB,C\n\n\n\n" + NOT_OK},
        // The warning names the file's last line, where there is no line after the components.
        {.name = "no_separator",
         .args = io,
         .input = "A,B\nB,C\n",
         .out = "\n",
         .err = NO_DEPENDENCY(2),
         .output = "A,B\nB,C\n\n\n" + NOT_OK},
        {.name = "last_line_without_line_feed",
         .args = io,
         .input = "A,B\nB,C\n\nB->C",
         .out = OVERVIEW_ECHO,
         .output = "A,B\nB,C\n\nB->C\n\n" + OK},
        {.name = "empty_line_ends_the_dependencies",
         .args = io,
         .input = "A,B\nB,C\n\nA->B\n\nB->C\nnotes\n",
         .out = "1;  => 2; \n\n",
         .err = NOT_READ(6),
         .output = "A,B\nB,C\n\nA->B\n\nB->C\nnotes\n\n\n" + NOT_OK},
        {.name = "crlf_input",
         .args = io,
         .input = "A,B\r\nB,C\r\n\r\nB->C\r\n",
         .out = OVERVIEW_ECHO,
         .output = "A,B\nB,C\n\nB->C\n\n\n" + OK},
        {.name = "names_to_columns",
         .args = io,
         .input = "A,B,C\nC,D\n\nA,B->C,D\nA,A->B\n",
         .out = "1; 2;  => 3; 4; \n1; 1;  => 2; \n\n",
         .output = "A,B,C\nC,D\n\nA,B->C,D\nA,A->B\n\n\n" + NOT_OK},
        {.name = "no_arrow",
         .args = io,
         .input = "A,B\nB,C\n\nA->B\nAB\n",
         .out = "1;  => 2; \n\n",
         .err = "lossless: in.txt:5: a függőségből hiányzik a nyíl (->) (komponensnek látszik: "
                "üres sor "
                "áll előtte?)\n",
         .status = 1},
        {.name = "52_dependencies",
         .args = io,
         .input = "A,B\nB,C\n\n" + rule(52, "B", "C"),
         .out = rule_echo(51) + "\n",
         .err = "lossless: in.txt:55: legfeljebb 51 függőség lehet\n",
         .status = 1},
        {.name = "100_names_on_a_side",
         .args = io,
         .input = "A,B\nB,C\n\nB->" + repeat("C,", 99) + "C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőség egy oldalán legfeljebb 99 név lehet\n",
         .status = 1},
        {.name = "99_names_on_a_side",
         .args = io,
         .input = "A,B\nB,C\n\nB->" + repeat("C,", 98) + "C\n",
         .out = "2;  => " + repeat("3; ", 99) + "\n\n",
         .output = "A,B\nB,C\n\nB->" + repeat("C,", 98) + "C\n\n\n" + OK},
        // A name that is no attribute.
        // A name that is no attribute, and differs from one only in letter case, as file names
        // that can't be opened are looked for.
        {.name = "unknown_name_typo",
         .args = io,
         .input = "A,B\nB,C\n\nb->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"b\" (talán \"B\"?)\n",
         .status = 1},
        {.name = "unknown_name_of_another_case",
         .args = io,
         .input = "a,b\nb,c\n\nA->B\n",
         .out = "-1;  => -1; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"A\" (talán \"a\"?)\n",
         .status = 1},
        {.name = "unknown_name_of_another_case_accented",
         .args = io,
         .input = "Név,Ár\nÁr,Kód\n\nÁR->név\n",
         .out = "-1;  => -1; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"ÁR\" (talán \"Ár\"?)\n",
         .status = 1},
        {.name = "unknown_name_of_no_attribute",
         .args = io,
         .input = "A,B\nB,C\n\nD->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"D\"\n",
         .status = 1},
        {.name = "unknown_name_trailing_blank",
         .args = io,
         .input = "A,B\nB,C\n\nB ->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: figyelmeztetés: a \"B \" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n"
                "lossless: in.txt:4: ismeretlen attribútum: \"B \" (talán \"B\"?)\n",
         .status = 1},
        {.name = "unknown_name_trailing_comma",
         .args = io,
         .input = "A,B\nB,C\n\nB->C,\n",
         .out = "2;  => 3; -1; \n\n",
         .err = EMPTY_NAME(4) +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (vessző a sor végén?)\n",
         .status = 1},
        {.name = "unknown_name_empty",
         .args = io,
         .input = "A,B\nB,C\n\nA,,B->C\n",
         .out = "1; -1; 2;  => 3; \n\n",
         .err = EMPTY_NAME(4) +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (felesleges vessző?)\n",
         .status = 1},
        {.name = "unknown_name_with_a_comma",
         .args = io,
         .input = "A,B\nB,C\n\nA->B,,C\n",
         .out = "1;  => 2; -1; \n\n",
         .err = "lossless: in.txt:4: figyelmeztetés: a \",C\" névben vessző áll: két vessző egymás "
                "után?\n"
                "lossless: in.txt:4: ismeretlen attribútum: \",C\" (két vessző egymás után?)\n",
         .status = 1},
        // Slips that give a verdict all the same, with a warning of what was read.
        {.name = "slip_empty_line_forgotten",
         .args = io,
         .input = "A,B\nB,C\nB->C\n",
         .out = "\n",
         .err = "lossless: in.txt:3: figyelmeztetés: a \"B->C\" sor komponens lett, nem függőség; "
                "hiányzik előtte az üres sor?\n" +
                NO_DEPENDENCY(3),
         .output = "A,B\nB,C\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_empty_line_forgotten_before_a_long_left_side",
         .args = io,
         .input = "A,B\nB,C\nA,B->C\n",
         .out = "\n",
         .err =
             "lossless: in.txt:3: figyelmeztetés: az \"A,B->C\" sor komponens lett, nem függőség; "
             "hiányzik előtte az üres sor?\n" +
             NO_DEPENDENCY(3),
         .output = "A,B\nB,C\nA,B->C\n\n\n" + NOT_OK},
        {.name = "slip_two_empty_lines",
         .args = io,
         .input = "A,B\nB,C\n\n\nB->C\n",
         .out = "\n",
         .err = NO_DEPENDENCY(3) + NOT_READ(5),
         .output = "A,B\nB,C\n\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_empty_line_of_blanks",
         .args = io,
         .input = "A,B\nB,C\n \t\nB->C\n",
         .out = "\n",
         .err = "lossless: in.txt:3: figyelmeztetés: a csak szóközt vagy tabulátort tartalmazó sor "
                "komponens lett; üres sort akart?\n"
                "lossless: in.txt:4: figyelmeztetés: a \"B->C\" sor komponens lett, nem függőség; "
                "hiányzik előtte az üres sor?\n" +
                NO_DEPENDENCY(4),
         .output = "A,B\nB,C\n \t\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_blank_at_a_line_end",
         .args = io,
         .input = "A,B \nB,C\n\nB->C\n",
         .out = "3;  => 4; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"B \" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n",
         .output = "A,B \nB,C\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_tab_before_a_name",
         .args = io,
         .input = "A,\tB\nB,C\n\nB->C\n",
         .out = "3;  => 4; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"\\tB\" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n",
         .output = "A,\tB\nB,C\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_trailing_comma",
         .args = io,
         .input = "A,B\nB,C,\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = EMPTY_NAME(2),
         .output = "A,B\nB,C,\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_comma_at_a_line_start",
         .args = io,
         .input = ",A,B\nB,C\n\nB->C\n",
         .out = "3;  => 4; \n\n",
         .err = EMPTY_NAME(1),
         .output = ",A,B\nB,C\n\nB->C\n\n\n" + OK},
        {.name = "slip_empty_line_between_dependencies",
         .args = io,
         .input = "A,B\nB,C\n\nA->B\n\nB->C\n",
         .out = "1;  => 2; \n\n",
         .err = NOT_READ(6),
         .output = "A,B\nB,C\n\nA->B\n\nB->C\n\n\n" + NOT_OK},
        // One warning a line, the first slip in it.
        {.name = "slip_one_warning_a_line",
         .args = io,
         .input = "A, B,,C \nB,C\n\nB->C\n",
         .out = "5;  => 6; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \" B\" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n",
         .output = "A, B,,C \nB,C\n\nB->C\n\n\n" + NOT_OK},
        // The output file.
        {.name = "not_lossless",
         .args = io,
         .input = "A,B\nB,C\n\nA->B\n",
         .out = "1;  => 2; \n\n",
         .output = "A,B\nB,C\n\nA->B\n\n\n" + NOT_OK},
        // An empty file is said to be one; a file whose first line is empty has no component.
        {.name = "empty_input",
         .args = io,
         .input = "",
         .out = "\n",
         .err = warning(1, "a fájl üres"),
         .output = "\n\n" + NOT_OK},
        {.name = "existing_output_replaced",
         .args = io,
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .before = repeat("old output\n", 100)},
        {.name = "output_is_input",
         .args = {"in.txt", "in.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: in.txt: ugyanaz a fájl, mint az input\n",
         .status = 1},
        {.name = "output_is_input_spelled_otherwise",
         .args = {"in.txt", "./sub/../in.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: ./sub/../in.txt: ugyanaz a fájl, mint az input\n",
         .status = 1,
         .prepare = [](const fs::path &d) { fs::create_directory(d / "sub"); }},
        {.name = "output_is_a_hard_link_of_input",
         .args = {"in.txt", "hard.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: hard.txt: ugyanaz a fájl, mint az input\n",
         .status = 1,
         .prepare = [](const fs::path &d) { fs::create_hard_link(d / "in.txt", d / "hard.txt"); }},
        {.name = "output_is_a_symlink_to_input",
         .args = {"in.txt", "link.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: link.txt: ugyanaz a fájl, mint az input\n",
         .status = 1,
         .prepare = [](const fs::path &d) { fs::create_symlink("in.txt", d / "link.txt"); }},
        {.name = "output_in_a_missing_folder",
         .args = {"in.txt", "nodir/out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: nodir/out.txt: nem nyitható meg írásra\n",
         .status = 1},
        {.name = "output_is_a_directory",
         .args = {"in.txt", "sub"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: sub: nem nyitható meg írásra\n",
         .status = 1,
         .prepare = [](const fs::path &d) { fs::create_directory(d / "sub"); }},
        // The trace of the chase.
        {.name = "trace",
         .args = {"-t", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "trace_long_option_at_the_prompts",
         .args = {"--tablo"},
         .in = "in.txt\nout.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "trace_one_name_prompts_for_the_other",
         .args = {"-t", "in.txt"},
         .in = "out.txt\n",
         .input = OVERVIEW,
         .out = "Output neve:\n" + OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "trace_lossy",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nA->B\n",
         .out = "1;  => 2; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C\n"
                "Sorok: r1 = A,B; r2 = B,C\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   B  C\n"
                "r1  a   a  b1\n"
                "r2  b2  a  a\n"
                "\n"
                "Egyik függőség sem változtat a tablón.\n"
                "\n"
                "Végső tabló (1 kör):\n"
                "    A   B  C\n"
                "r1  a   a  b1\n"
                "r2  b2  a  a\n"
                "\n"
                "Eredmény: nem veszteségmentes\n" +
                LOSSY_PROOF +
                "Kétrészes teszt: a két komponens közös attribútuma B; {B}⁺ = {B}, amely sem az\n"
                "    r1 többi attribútumát (A), sem az r2 többi attribútumát (C) nem\n"
                "    tartalmazza, tehát nem veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (A->B): {A} → {A,B} (r1); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {A,C}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B: kulcs: {A}; BCNF.\n"
                "r2 = B,C: kulcs: {B,C}; BCNF.\n"
                "\n"
                "Minimális fedés: A->B\n"
                "Javaslat (3NF-szintézis): (1) A,B; (2) A,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C szétbontva az A->B mentén ({A} nem szuperkulcs): A,B és A,C.\n"
                "BCNF-eredmény: (1) A,B; (2) A,C; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,B\nB,C\n\nA->B\n\n\n" + NOT_OK},
        // C->D applies again in the second pass, after B->C: three passes in all.
        {.name = "trace_of_three_passes",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nB,C\nC,D\n\nC->D\nB->C\n",
         .out = "3;  => 4; \n"
                "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C, 4 = D\n"
                "Sorok: r1 = A,B; r2 = B,C; r3 = C,D\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   B   C   D\n"
                "r1  a   a   b1  b1\n"
                "r2  b2  a   a   b2\n"
                "r3  b3  b3  a   a\n"
                "\n"
                "1. kör, 1. függőség (C->D), a bal oldalon egyező sorok: r2, r3\n"
                "    D: b2 -> a (r2)\n"
                "    A   B   C   D\n"
                "r1  a   a   b1  b1\n"
                "r2  b2  a   a   a*\n"
                "r3  b3  b3  a   a\n"
                "\n"
                "1. kör, 2. függőség (B->C), a bal oldalon egyező sorok: r1, r2\n"
                "    C: b1 -> a (r1)\n"
                "    A   B   C   D\n"
                "r1  a   a   a*  b1\n"
                "r2  b2  a   a   a\n"
                "r3  b3  b3  a   a\n"
                "\n"
                "2. kör, 1. függőség (C->D), a bal oldalon egyező sorok: r1, r2, r3\n"
                "    D: b1 -> a (r1)\n"
                "    A   B   C  D\n"
                "r1  a   a   a  a*\n"
                "r2  b2  a   a  a\n"
                "r3  b3  b3  a  a\n"
                "\n"
                "Végső tabló (3 kör; az utolsó már nem változtatott):\n"
                "    A   B   C  D\n"
                "r1  a   a   a  a\n"
                "r2  b2  a   a  a\n"
                "r3  b3  b3  a  a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Függőségőrzés: igen\n"
                "1. függőség (C->D): {C} → {C,D} (r3); megvan.\n"
                "2. függőség (B->C): {B} → {B,C} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {A,B}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B: kulcs: {A,B}; BCNF.\n"
                "r2 = B,C: kulcs: {B}; BCNF.\n"
                "r3 = C,D: kulcs: {C}; BCNF.\n"
                "\n"
                "Minimális fedés: C->D; B->C\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C,D szétbontva a B->C,D mentén ({B} nem szuperkulcs): B,C,D és\n"
                "    A,B.\n"
                "2. lépés: B,C,D szétbontva a C->D mentén ({C} nem szuperkulcs): C,D és B,C.\n"
                "BCNF-eredmény: (1) C,D; (2) B,C; (3) A,B; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,B\nB,C\nC,D\n\nC->D\nB->C\n\n\n" + OK},
        // Columns as wide as their names; a column given twice is named once.
        {.name = "trace_of_long_names",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "Student,Course\nCourse,Instructor\n\nCourse,Course->Instructor\n",
         .out = "2; 2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Student, 2 = Course, 3 = Instructor\n"
                "Sorok: r1 = Student,Course; r2 = Course,Instructor\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    Student  Course  Instructor\n"
                "r1  a        a       b1\n"
                "r2  b2       a       a\n"
                "\n"
                "1. kör, 1. függőség (Course->Instructor), a bal oldalon egyező sorok: r1, r2\n"
                "    Instructor: b1 -> a (r1)\n"
                "    Student  Course  Instructor\n"
                "r1  a        a       a*\n"
                "r2  b2       a       a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    Student  Course  Instructor\n"
                "r1  a        a       a\n"
                "r2  b2       a       a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Kétrészes teszt: a két komponens közös attribútuma Course; {Course}⁺ =\n"
                "    {Course,Instructor}, amely tartalmazza az r2 többi attribútumát\n"
                "    (Instructor), tehát veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (Course->Instructor): {Course} → {Course,Instructor} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {Student,Course}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Student,Course: kulcs: {Student,Course}; BCNF.\n"
                "r2 = Course,Instructor: kulcs: {Course}; BCNF.\n"
                "\n"
                "Minimális fedés: Course->Instructor\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Student,Course,Instructor szétbontva a Course->Instructor mentén\n"
                "    ({Course} nem szuperkulcs): Course,Instructor és Student,Course.\n"
                "BCNF-eredmény: (1) Course,Instructor; (2) Student,Course; veszteségmentes,\n"
                "    függőségőrző.\n"
                "\n",
         .output = "Student,Course\nCourse,Instructor\n\nCourse,Course->Instructor\n\n\n" + OK},
        // Step D,E->C changes r1.C and r2.C too, outside its group: the whole column's b1 becomes
        // a.
        {.name = "trace_of_the_ullman_example",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
         .out = "1;  => 5; \n"
                "3;  => 5; \n"
                "5;  => 2; \n"
                "2; 4;  => 5; \n"
                "5; 4;  => 1; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = D, 3 = B, 4 = E, 5 = C\n"
                "Sorok: r1 = A,D; r2 = A,B; r3 = B,E; r4 = C,D,E; r5 = A,E\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   b2  a   b2  b2\n"
                "r3  b3  b3  a   a   b3\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   b5  b5  a   b5\n"
                "\n"
                "1. kör, 1. függőség (A->C), a bal oldalon egyező sorok: r1, r2, r5\n"
                "    C: b2 -> b1 (r2), b5 -> b1 (r5)\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   b2  a   b2  b1*\n"
                "r3  b3  b3  a   a   b3\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   b5  b5  a   b1*\n"
                "\n"
                "1. kör, 2. függőség (B->C), a bal oldalon egyező sorok: r2, r3\n"
                "    C: b3 -> b1 (r3)\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   b2  a   b2  b1\n"
                "r3  b3  b3  a   a   b1*\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   b5  b5  a   b1\n"
                "\n"
                "1. kör, 3. függőség (C->D), a bal oldalon egyező sorok: r1, r2, r3, r5\n"
                "    D: b2 -> a (r2), b3 -> a (r3), b5 -> a (r5)\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   a*  a   b2  b1\n"
                "r3  b3  a*  a   a   b1\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   a*  b5  a   b1\n"
                "\n"
                "1. kör, 4. függőség (D,E->C), a bal oldalon egyező sorok: r3, r4, r5\n"
                "    C: b1 -> a (r1, r2, r3, r5)\n"
                "    A   D  B   E   C\n"
                "r1  a   a  b1  b1  a*\n"
                "r2  a   a  a   b2  a*\n"
                "r3  b3  a  a   a   a*\n"
                "r4  b4  a  b4  a   a\n"
                "r5  a   a  b5  a   a*\n"
                "\n"
                "1. kör, 5. függőség (C,E->A), a bal oldalon egyező sorok: r3, r4, r5\n"
                "    A: b3 -> a (r3), b4 -> a (r4)\n"
                "    A   D  B   E   C\n"
                "r1  a   a  b1  b1  a\n"
                "r2  a   a  a   b2  a\n"
                "r3  a*  a  a   a   a\n"
                "r4  a*  a  b4  a   a\n"
                "r5  a   a  b5  a   a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    A  D  B   E   C\n"
                "r1  a  a  b1  b1  a\n"
                "r2  a  a  a   b2  a\n"
                "r3  a  a  a   a   a\n"
                "r4  a  a  b4  a   a\n"
                "r5  a  a  b5  a   a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(3) +
                "Függőségőrzés: nem\n"
                "1. függőség (A->C): {A} → {A,D} (r1); nincs benne: C, elvész.\n"
                "2. függőség (B->C): {B}; nincs benne: C, elvész.\n"
                "3. függőség (C->D): {C} → {D,C} (r4); megvan.\n"
                "4. függőség (D,E->C): {D,E} → {D,E,C} (r4); megvan.\n"
                "5. függőség (C,E->A): {E,C} → {D,E,C} (r4); nincs benne: A, elvész.\n"
                "\n"
                "Kulcs: {B,E}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,D: kulcs: {A}; BCNF.\n"
                "r2 = A,B: kulcs: {A,B}; BCNF.\n"
                "r3 = B,E: kulcs: {B,E}; BCNF.\n"
                "r4 = C,D,E: kulcsok: {D,E}, {E,C}; 3NF, de nem BCNF: C->D sérti, mert {C} nem\n"
                "    szuperkulcs.\n"
                "r5 = A,E: kulcs: {A,E}; BCNF.\n"
                "\n"
                "Minimális fedés: A->C; B->C; C->D; D,E->C; C,E->A\n"
                "Javaslat (3NF-szintézis): (1) B,C; (2) D,E,C; (3) A,E,C; (4) B,E\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,D,B,E,C szétbontva az A->D,C mentén ({A} nem szuperkulcs): A,D,C és\n"
                "    A,B,E.\n"
                "2. lépés: A,D,C szétbontva a C->D mentén ({C} nem szuperkulcs): D,C és A,C.\n"
                "BCNF-eredmény: (1) D,C; (2) A,C; (3) A,B,E; veszteségmentes,\n"
                "    de nem függőségőrző: elvész B->C; D,E->C; C,E->A.\n"
                "\n",
         .output = "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n\n\n" + OK},
        // From ten rows up the number decides, not the text: b10 -> b9, not b9 -> b10.
        {.name = "trace_smaller_index_wins",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "Z\nZ\nZ\nZ\nZ\nZ\nZ\nZ\nY\nY\nX\n\nY->X\n",
         .out = "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Z, 2 = Y, 3 = X\n"
                "Sorok: r1 = Z; r2 = Z; r3 = Z; r4 = Z; r5 = Z; r6 = Z; r7 = Z; r8 = Z; r9 = Y;\n"
                "    r10 = Y; r11 = X\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "     Z    Y    X\n"
                "r1   a    b1   b1\n"
                "r2   a    b2   b2\n"
                "r3   a    b3   b3\n"
                "r4   a    b4   b4\n"
                "r5   a    b5   b5\n"
                "r6   a    b6   b6\n"
                "r7   a    b7   b7\n"
                "r8   a    b8   b8\n"
                "r9   b9   a    b9\n"
                "r10  b10  a    b10\n"
                "r11  b11  b11  a\n"
                "\n"
                "1. kör, 1. függőség (Y->X), a bal oldalon egyező sorok: r9, r10\n"
                "    X: b10 -> b9 (r10)\n"
                "     Z    Y    X\n"
                "r1   a    b1   b1\n"
                "r2   a    b2   b2\n"
                "r3   a    b3   b3\n"
                "r4   a    b4   b4\n"
                "r5   a    b5   b5\n"
                "r6   a    b6   b6\n"
                "r7   a    b7   b7\n"
                "r8   a    b8   b8\n"
                "r9   b9   a    b9\n"
                "r10  b10  a    b9*\n"
                "r11  b11  b11  a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "     Z    Y    X\n"
                "r1   a    b1   b1\n"
                "r2   a    b2   b2\n"
                "r3   a    b3   b3\n"
                "r4   a    b4   b4\n"
                "r5   a    b5   b5\n"
                "r6   a    b6   b6\n"
                "r7   a    b7   b7\n"
                "r8   a    b8   b8\n"
                "r9   b9   a    b9\n"
                "r10  b10  a    b9\n"
                "r11  b11  b11  a\n"
                "\n"
                "Eredmény: nem veszteségmentes\n" +
                LOSSY_PROOF +
                "Függőségőrzés: nem\n"
                "1. függőség (Y->X): {Y}; nincs benne: X, elvész.\n"
                "\n"
                "Kulcs: {Z,Y}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Z: kulcs: {Z}; BCNF.\n"
                "r2 = Z: kulcs: {Z}; BCNF.\n"
                "r3 = Z: kulcs: {Z}; BCNF.\n"
                "r4 = Z: kulcs: {Z}; BCNF.\n"
                "r5 = Z: kulcs: {Z}; BCNF.\n"
                "r6 = Z: kulcs: {Z}; BCNF.\n"
                "r7 = Z: kulcs: {Z}; BCNF.\n"
                "r8 = Z: kulcs: {Z}; BCNF.\n"
                "r9 = Y: kulcs: {Y}; BCNF.\n"
                "r10 = Y: kulcs: {Y}; BCNF.\n"
                "r11 = X: kulcs: {X}; BCNF.\n"
                "\n"
                "Minimális fedés: Y->X\n"
                "Javaslat (3NF-szintézis): (1) Y,X; (2) Z,Y\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Z,Y,X szétbontva az Y->X mentén ({Y} nem szuperkulcs): Y,X és Z,Y.\n"
                "BCNF-eredmény: (1) Y,X; (2) Z,Y; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "Z\nZ\nZ\nZ\nZ\nZ\nZ\nZ\nY\nY\nX\n\nY->X\n\n\n" + NOT_OK},
        // r1 is all a before any step: the proof doesn't credit the dependencies.
        {.name = "trace_of_a_component_holding_every_attribute",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B,C\nA\n\nA->B\n",
         .out = "1;  => 2; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C\n"
                "Sorok: r1 = A,B,C; r2 = A\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A  B   C\n"
                "r1  a  a   a\n"
                "r2  a  b2  b2\n"
                "\n"
                "1. kör, 1. függőség (A->B), a bal oldalon egyező sorok: r1, r2\n"
                "    B: b2 -> a (r2)\n"
                "    A  B   C\n"
                "r1  a  a   a\n"
                "r2  a  a*  b2\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    A  B  C\n"
                "r1  a  a  a\n"
                "r2  a  a  b2\n"
                "\n"
                "Eredmény: veszteségmentes\n"
                "Az r1 sor már a kezdő tablóban csupa „a” jelből áll: a komponense tartalmazza\n"
                "    az összes attribútumot, így a felbontás a függőségektől függetlenül\n"
                "    veszteségmentes.\n"
                "\n"
                "Kétrészes teszt: a két komponens közös attribútuma A; {A}⁺ = {A,B}, és az r2\n"
                "    minden attribútuma a másik komponensben is megvan, tehát veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (A->B): {A} → {A,B} (r1); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {A,C}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B,C: kulcs: {A,C}; 1NF, de nem 2NF: A->B sérti, mert {A} valódi része\n"
                "    egy kulcsnak ({A,C}), és B másodlagos attribútum.\n"
                "r2 = A: kulcs: {A}; BCNF.\n"
                "\n"
                "Minimális fedés: A->B\n"
                "Javaslat (3NF-szintézis): (1) A,B; (2) A,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C szétbontva az A->B mentén ({A} nem szuperkulcs): A,B és A,C.\n"
                "BCNF-eredmény: (1) A,B; (2) A,C; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,B,C\nA\n\nA->B\n\n\n" + OK},
        // A->C equates r1, r2 on a and r3, r4 on b3, in one application.
        {.name = "trace_of_two_groups_in_one_step",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,C\nA\nB\nB\n\nB->A\nA->C\n",
         .out = "3;  => 1; \n"
                "1;  => 2; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = C, 3 = B\n"
                "Sorok: r1 = A,C; r2 = A; r3 = B; r4 = B\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   C   B\n"
                "r1  a   a   b1\n"
                "r2  a   b2  b2\n"
                "r3  b3  b3  a\n"
                "r4  b4  b4  a\n"
                "\n"
                "1. kör, 1. függőség (B->A), a bal oldalon egyező sorok: r3, r4\n"
                "    A: b4 -> b3 (r4)\n"
                "    A    C   B\n"
                "r1  a    a   b1\n"
                "r2  a    b2  b2\n"
                "r3  b3   b3  a\n"
                "r4  b3*  b4  a\n"
                "\n"
                "1. kör, 2. függőség (A->C), a bal oldalon egyező sorok: r1, r2; r3, r4\n"
                "    C: b2 -> a (r2), b4 -> b3 (r4)\n"
                "    A   C    B\n"
                "r1  a   a    b1\n"
                "r2  a   a*   b2\n"
                "r3  b3  b3   a\n"
                "r4  b3  b3*  a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    A   C   B\n"
                "r1  a   a   b1\n"
                "r2  a   a   b2\n"
                "r3  b3  b3  a\n"
                "r4  b3  b3  a\n"
                "\n"
                "Eredmény: nem veszteségmentes\n" +
                LOSSY_PROOF +
                "Függőségőrzés: nem\n"
                "1. függőség (B->A): {B}; nincs benne: A, elvész.\n"
                "2. függőség (A->C): {A} → {A,C} (r1); megvan.\n"
                "\n"
                "Kulcs: {B}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,C: kulcs: {A}; BCNF.\n"
                "r2 = A: kulcs: {A}; BCNF.\n"
                "r3 = B: kulcs: {B}; BCNF.\n"
                "r4 = B: kulcs: {B}; BCNF.\n"
                "\n"
                "Minimális fedés: B->A; A->C\n"
                "Javaslat (3NF-szintézis): (1) A,B; (2) A,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,C,B szétbontva az A->C mentén ({A} nem szuperkulcs): A,C és A,B.\n"
                "BCNF-eredmény: (1) A,C; (2) A,B; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,C\nA\nB\nB\n\nB->A\nA->C\n\n\n" + NOT_OK},
        // Prose lines break at blanks before 80 characters, counted in characters; tables never.
        {.name = "trace_wraps_its_prose",
         .args = {"-t", "in.txt", "out.txt"},
         .input =
             "Hallgató_neptunkódja,Tantárgy_kódja\nTantárgy_kódja,Oktató_neve\n\nTantárgy_kódja->"
             "Oktató_neve\n",
         .out = "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Hallgató_neptunkódja, 2 = Tantárgy_kódja, 3 = Oktató_neve\n"
                "Sorok: r1 = Hallgató_neptunkódja,Tantárgy_kódja;\n"
                "    r2 = Tantárgy_kódja,Oktató_neve\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    Hallgató_neptunkódja  Tantárgy_kódja  Oktató_neve\n"
                "r1  a                     a               b1\n"
                "r2  b2                    a               a\n"
                "\n"
                "1. kör, 1. függőség (Tantárgy_kódja->Oktató_neve), a bal oldalon egyező sorok:\n"
                "    r1, r2\n"
                "    Oktató_neve: b1 -> a (r1)\n"
                "    Hallgató_neptunkódja  Tantárgy_kódja  Oktató_neve\n"
                "r1  a                     a               a*\n"
                "r2  b2                    a               a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    Hallgató_neptunkódja  Tantárgy_kódja  Oktató_neve\n"
                "r1  a                     a               a\n"
                "r2  b2                    a               a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Kétrészes teszt: a két komponens közös attribútuma Tantárgy_kódja;\n"
                "    {Tantárgy_kódja}⁺ = {Tantárgy_kódja,Oktató_neve}, amely tartalmazza az r2\n"
                "    többi attribútumát (Oktató_neve), tehát veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (Tantárgy_kódja->Oktató_neve): {Tantárgy_kódja} →\n"
                "    {Tantárgy_kódja,Oktató_neve} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {Hallgató_neptunkódja,Tantárgy_kódja}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Hallgató_neptunkódja,Tantárgy_kódja: kulcs:\n"
                "    {Hallgató_neptunkódja,Tantárgy_kódja}; BCNF.\n"
                "r2 = Tantárgy_kódja,Oktató_neve: kulcs: {Tantárgy_kódja}; BCNF.\n"
                "\n"
                "Minimális fedés: Tantárgy_kódja->Oktató_neve\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Hallgató_neptunkódja,Tantárgy_kódja,Oktató_neve szétbontva a\n"
                "    Tantárgy_kódja->Oktató_neve mentén ({Tantárgy_kódja} nem szuperkulcs):\n"
                "    Tantárgy_kódja,Oktató_neve és Hallgató_neptunkódja,Tantárgy_kódja.\n"
                "BCNF-eredmény: (1) Tantárgy_kódja,Oktató_neve;\n"
                "    (2) Hallgató_neptunkódja,Tantárgy_kódja; veszteségmentes, függőségőrző.\n"
                "\n",
         .output =
             "Hallgató_neptunkódja,Tantárgy_kódja\nTantárgy_kódja,Oktató_neve\n\nTantárgy_kódja->"
             "Oktató_neve\n\n\n"
             "vesztes\xC3\xA9gmentes"},
        // C->A: r1 and r2 agree on C but on A already, so only r3, r4 are named.
        {.name = "trace_names_only_groups_that_change",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nA,B\nA,C\nB,C\n\nA,B->C\nC->A\n",
         .out = "1; 2;  => 3; \n"
                "3;  => 1; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C\n"
                "Sorok: r1 = A,B; r2 = A,B; r3 = A,C; r4 = B,C\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   B   C\n"
                "r1  a   a   b1\n"
                "r2  a   a   b2\n"
                "r3  a   b3  a\n"
                "r4  b4  a   a\n"
                "\n"
                "1. kör, 1. függőség (A,B->C), a bal oldalon egyező sorok: r1, r2\n"
                "    C: b2 -> b1 (r2)\n"
                "    A   B   C\n"
                "r1  a   a   b1\n"
                "r2  a   a   b1*\n"
                "r3  a   b3  a\n"
                "r4  b4  a   a\n"
                "\n"
                "1. kör, 2. függőség (C->A), a bal oldalon egyező sorok: r3, r4\n"
                "    A: b4 -> a (r4)\n"
                "    A   B   C\n"
                "r1  a   a   b1\n"
                "r2  a   a   b1\n"
                "r3  a   b3  a\n"
                "r4  a*  a   a\n"
                "\n"
                "2. kör, 1. függőség (A,B->C), a bal oldalon egyező sorok: r1, r2, r4\n"
                "    C: b1 -> a (r1, r2)\n"
                "    A  B   C\n"
                "r1  a  a   a*\n"
                "r2  a  a   a*\n"
                "r3  a  b3  a\n"
                "r4  a  a   a\n"
                "\n"
                "Végső tabló (3 kör; az utolsó már nem változtatott):\n"
                "    A  B   C\n"
                "r1  a  a   a\n"
                "r2  a  a   a\n"
                "r3  a  b3  a\n"
                "r4  a  a   a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Függőségőrzés: nem\n"
                "1. függőség (A,B->C): {A,B}; nincs benne: C, elvész.\n"
                "2. függőség (C->A): {C} → {A,C} (r3); megvan.\n"
                "\n"
                "Kulcsok: {A,B}, {B,C}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B: kulcs: {A,B}; BCNF.\n"
                "r2 = A,B: kulcs: {A,B}; BCNF.\n"
                "r3 = A,C: kulcs: {C}; BCNF.\n"
                "r4 = B,C: kulcs: {B,C}; BCNF.\n"
                "\n"
                "Minimális fedés: A,B->C; C->A\n"
                "Javaslat (3NF-szintézis): (1) A,B,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C szétbontva a C->A mentén ({C} nem szuperkulcs): A,C és B,C.\n"
                "BCNF-eredmény: (1) A,C; (2) B,C; veszteségmentes,\n"
                "    de nem függőségőrző: elvész A,B->C.\n"
                "\n",
         .output = "A,B\nA,B\nA,C\nB,C\n\nA,B->C\nC->A\n\n\n" + OK},
        // No component: no tableau to draw and nothing to prove, which the trace says alone.
        {.name = "trace_of_no_components",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "",
         .out = "\nNincs komponens: a tabló üres, nincs mit vizsgálni.\n",
         .err = warning(1, "a fájl üres"),
         .output = "\n\n" + NOT_OK},
        {.name = "trace_of_a_refused_run",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nb->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"b\" (talán \"B\"?)\n",
         .status = 1},
        // Options count wherever they stand among the arguments.
        {.name = "trace_option_between_the_names",
         .args = {"in.txt", "-t", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "trace_option_after_the_names",
         .args = {"in.txt", "out.txt", "--tablo"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "a_file_named_like_an_option",
         .args = {"--", "-t", "out.txt"},
         .out = OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .prepare = [](const fs::path &d) { spit(d / "-t", OVERVIEW); }},
        // An unknown option is refused before anything is read or written.
        {.name = "unknown_option",
         .args = {"in.txt", "-x", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: ismeretlen kapcsoló: -x (lásd: lossless --help)\n",
         .status = 1,
         .before = "old\n"},
        {.name = "unknown_long_option",
         .args = {"--tabló", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: ismeretlen kapcsoló: --tabló (lásd: lossless --help)\n",
         .status = 1},
        // Beyond the two names, further arguments are ignored, options still count.
        {.name = "names_beyond_two_refused",
         .args = {"in.txt", "out.txt", "more", "-t", "--", "-x"},
         .input = OVERVIEW,
         .err = "lossless: túl sok fájlnév (4): legfeljebb egy input és egy output adható meg\n",
         .status = 1},
        // Hostile names and files.
        {.name = "input_name_of_1_mb",
         .in = std::string(1 << 20, 'x') + "\nout.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\n",
         .err = "lossless: " + std::string(1 << 20, 'x') + ": nem nyitható meg olvasásra\n",
         .status = 1},
        {.name = "output_name_of_1_mb",
         .args = {"in.txt"},
         .in = std::string(1 << 20, 'x') + "\n",
         .input = OVERVIEW,
         .out = "Output neve:\n" + OVERVIEW_ECHO,
         .err = "lossless: " + std::string(1 << 20, 'x') + ": nem nyitható meg írásra\n",
         .status = 1},
        {.name = "attribute_name_of_1_mb",
         .args = io,
         .input = std::string(1 << 20, 'x') + ",B\nB,C\n\nB->C\n",
         .out = OVERVIEW_ECHO,
         .output = std::string(1 << 20, 'x') + ",B\nB,C\n\nB->C\n\n\n" + OK},
        {.name = "nul_and_high_bytes_in_names",
         .args = io,
         .input = bytes("A\0B,\xE9\n\n\xE9->A\0B\n"),
         .out = "2;  => 1; \n\n",
         .err = warning(1, "az \"A\\0B\" névben vezérlőkarakter áll") +
                warning(3, "az \"A\\0B\" névben vezérlőkarakter áll"),
         .output = bytes("A\0B,\xE9\n\n\xE9->A\0B\n\n\n") + OK},
        {.name = "unknown_name_of_nul_and_high_bytes",
         .args = io,
         .input = bytes("A,B\n\n\xE9\0->A\n"),
         .out = "-1;  => 1; \n\n",
         // 0xE9 is an é in the single-byte code page; the message shows it in UTF-8.
         .err = warning(3, "az \"\xC3\xA9\\0\" névben vezérlőkarakter áll") +
                "lossless: in.txt:3: ismeretlen attribútum: \"\xC3\xA9\\0\"\n",
         .status = 1},
        {.name = "nothing_but_line_breaks",
         .args = io,
         .input = "\n\n\n\n",
         .out = "\n",
         .err = NO_COMPONENT,
         .output = "\n\n\n\n\n\n" + NOT_OK},
        // Only the CR of a CR LF line end is dropped.
        {.name = "nothing_but_crs",
         .args = io,
         .input = "\r\r\r",
         .out = "\n",
         .err = warning(1, "a \"\\x0D\\x0D\\x0D\" névben vezérlőkarakter áll") + NO_DEPENDENCY(1),
         .output = "\r\r\r\n\n" + OK},
        {.name = "cr_at_the_end_of_the_file",
         .args = io,
         .input = "A,B\nB,C\n\nB->C\r",
         .out = "2;  => -1; \n\n",
         .err = warning(4, "a \"C\\x0D\" névben vezérlőkarakter áll") +
                "lossless: in.txt:4: ismeretlen attribútum: \"C\\x0D\"\n",
         .status = 1},
        {.name = "cr_cr_lf",
         .args = io,
         .input = "A,B\r\r\nB,C\r\n\r\nB->C\r\n",
         .out = "3;  => 4; \n\n",
         .err = warning(1, "a \"B\\x0D\" névben vezérlőkarakter áll"),
         .output = "A,B\r\nB,C\n\nB->C\n\n\n" + NOT_OK},
        // File names beyond ASCII, on the command line and at the prompts.
        {.name = "accented_names_on_the_command_line",
         .args = {ACCENTED, "kimenet ő.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .prepare = copy_input_to<ACCENTED>,
         .output_file = "kimenet ő.txt"},
        {.name = "non_latin_names_on_the_command_line",
         .args = {NON_LATIN, "έξοδος.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .prepare = copy_input_to<NON_LATIN>,
         .output_file = "έξοδος.txt"},
        {.name = "missing_accented_input",
         .args = {"nincs_ő.txt", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: nincs_ő.txt: nem nyitható meg olvasásra\n",
         .status = 1},
        // Redirected standard input holds bytes in the ANSI code page on Windows (Wine's: 1252).
        {.name = "accented_name_at_the_prompt",
         .in = "példa.txt\nout.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .prepare = copy_input_to<ACCENTED>,
         .windows_in = std::string("p\xE9lda.txt\nout.txt\n")},
        {.name = "quoted_names_with_blanks_at_the_prompts",
         .in = "\"Új mappa.txt\" \"ki menet.txt\"\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .prepare = copy_input_to<BLANKS>,
         .windows_in = std::string("\"\xDAj mappa.txt\" \"ki menet.txt\"\n"),
         .output_file = "ki menet.txt"},
        {.name = "quoted_name_without_its_closing_quote",
         .args = {"in.txt"},
         .in = "  \"ki menet.txt\n",
         .input = OVERVIEW,
         .out = "Output neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .output_file = "ki menet.txt"},
        {.name = "empty_quotes_at_the_prompt",
         .args = {"in.txt"},
         .in = "\"\" out.txt\n",
         .input = OVERVIEW,
         .out = "Output neve:\n",
         .err = "lossless: nincs megadva az output fájl neve\n",
         .status = 1},
        // One encoding for each input file: UTF-8 with or without the mark, or the single-byte
        // code page; the verdict is written in it.
        {.name = "utf8_with_the_mark",
         .args = io,
         .input = "\xEF\xBB\xBF"
                  "A,B\nB,C\n\nA->C\n",
         .out = "1;  => 3; \n\n",
         .output = "\xEF\xBB\xBF"
                   "A,B\nB,C\n\nA->C\n\n\nnem vesztes\xC3\xA9gmentes"},
        {.name = "utf8_with_the_mark_lossless",
         .args = io,
         .input = "\xEF\xBB\xBF"
                  "A,B\nB,C\n\nB->C\n",
         .out = OVERVIEW_ECHO,
         .output = "\xEF\xBB\xBF"
                   "A,B\nB,C\n\nB->C\n\n\nvesztes\xC3\xA9gmentes"},
        {.name = "utf8_without_the_mark",
         .args = io,
         .input = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n",
         .out = "2;  => 3; \n\n",
         .output = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n\n\nvesztes\xC3\xA9gmentes"},
        {.name = "utf8_name_in_a_message",
         .args = io,
         .input = "Név,Város\nVáros,Irsz\n\nváros->Irsz\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"város\" (talán \"Város\"?)\n",
         .status = 1},
        {.name = "single_byte_name_in_a_message",
         .args = io,
         .input = "N\xE9v,V\xE1ros\nV\xE1ros,Irsz\n\nv\xE1ros->Irsz\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"város\" (talán \"Város\"?)\n",
         .status = 1},
        {.name = "single_byte_names_in_a_warning",
         .args = io,
         .input = "N\xE9v,V\xE1ros \nV\xE1ros,Irsz\n\nV\xE1ros->Irsz\n",
         .out = "3;  => 4; \n\n",
         .err = warning(
             1, "a \"Város \" név elején vagy végén szóköz vagy tabulátor áll (talán \"Város\"?)"),
         .output = "N\xE9v,V\xE1ros \nV\xE1ros,Irsz\n\nV\xE1ros->Irsz\n\n\nnem vesztes\xE9gmentes"},
        // Columns of the trace are as wide as their names in characters.
        {.name = "trace_of_utf8_names",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n",
         .out = "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Név, 2 = Város, 3 = Irsz\n"
                "Sorok: r1 = Név,Város; r2 = Város,Irsz\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    Név  Város  Irsz\n"
                "r1  a    a      b1\n"
                "r2  b2   a      a\n"
                "\n"
                "1. kör, 1. függőség (Város->Irsz), a bal oldalon egyező sorok: r1, r2\n"
                "    Irsz: b1 -> a (r1)\n"
                "    Név  Város  Irsz\n"
                "r1  a    a      a*\n"
                "r2  b2   a      a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    Név  Város  Irsz\n"
                "r1  a    a      a\n"
                "r2  b2   a      a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Kétrészes teszt: a két komponens közös attribútuma Város; {Város}⁺ =\n"
                "    {Város,Irsz}, amely tartalmazza az r2 többi attribútumát (Irsz), tehát\n"
                "    veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (Város->Irsz): {Város} → {Város,Irsz} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {Név,Város}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Név,Város: kulcs: {Név,Város}; BCNF.\n"
                "r2 = Város,Irsz: kulcs: {Város}; BCNF.\n"
                "\n"
                "Minimális fedés: Város->Irsz\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Név,Város,Irsz szétbontva a Város->Irsz mentén ({Város} nem\n"
                "    szuperkulcs): Város,Irsz és Név,Város.\n"
                "BCNF-eredmény: (1) Város,Irsz; (2) Név,Város; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n\n\nvesztes\xC3\xA9gmentes"},
        // Files as students make them: the slips get hints that point the right way.
        {.name = "textbook_notation",
         .args = io,
         .input = "ABC\nCDE\n\nC->D\n",
         .out = "-1;  => -1; \n\n",
         .err =
             "lossless: in.txt:4: ismeretlen attribútum: \"C\" (az attribútumokat vessző választja "
             "el: \"ABC\" helyett A,B,C?)\n",
         .status = 1},
        // Textbook notation of exactly forty one-letter attributes: the hint shows it whole.
        {.name = "textbook_notation_of_forty_letters",
         .args = io,
         .input =
             "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,a,b,c,d,e,f,g,h,i,j,k,l,m,n\n\n"
             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn->A\n",
         .out = "-1;  => 1; \n\n",
         .err =
             "lossless: in.txt:3: ismeretlen attribútum: "
             "\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn\" "
             "(az attribútumokat vessző választja el: \"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn\" "
             "helyett "
             "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,a,b,c,d,e,f,g,h,i,j,k,l,m,n?)\n",
         .status = 1},
        {.name = "hyphen_in_a_name",
         .args = io,
         .input = "Név,E-mail\nE-mail,Cím\n\nE-mail->Cím\n",
         .out = "-1;  => -1; \n\n",
         .err =
             warning(1,
                     "az \"E-mail\" névben kötőjel áll: a függőségek bal oldalán a kötőjel a nyíl "
                     "kezdete") +
             "lossless: in.txt:4: ismeretlen attribútum: \"E\" (a bal oldalon a \"-\" a nyíl "
             "kezdete: kötőjeles név?)\n",
         .status = 1},
        {.name = "arrow_without_its_gt",
         .args = io,
         .input = "A,B\nB,C\n\nB-C\n",
         .out = "2;  => -1; \n\n",
         .err = warning(4, "a nyíl \"-\" jele után nem \">\" áll") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (hiányzik a \">\" a nyílból?)\n",
         .status = 1},
        // The arrow's second character is taken as it is: A-BC reads as A->C, with the warning.
        {.name = "arrow_without_its_gt_still_reads",
         .args = io,
         .input = "A,B\nB,C\n\nB-CC\n",
         .out = "2;  => 3; \n\n",
         .err = warning(4, "a nyíl \"-\" jele után nem \">\" áll"),
         .output = "A,B\nB,C\n\nB-CC\n\n\n" + OK},
        // A side of nothing is warned of as one: there is no comma to blame.
        {.name = "empty_left_side",
         .args = io,
         .input = "A,B\nB,C\n\n->C\n",
         .out = "-1;  => 3; \n\n",
         .err = warning(4, "üres a bal oldal") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (üres a bal oldal?)\n",
         .status = 1},
        {.name = "empty_left_side_of_blanks",
         .args = io,
         .input = "A,B\nB,C\n\n ->C\n",
         .out = "-1;  => 3; \n\n",
         .err = warning(4, "a \" \" név csak szóközből vagy tabulátorból áll") +
                "lossless: in.txt:4: ismeretlen attribútum: \" \"\n",
         .status = 1},
        {.name = "empty_line_before_the_components",
         .args = io,
         .input = "\nA,B\nB,C\n\nB->C\n",
         .out = "\n",
         .err =
             NO_COMPONENT +
             "lossless: in.txt:2: a függőségből hiányzik a nyíl (->) (komponensnek látszik: üres "
             "sor áll előtte?)\n",
         .status = 1},
        {.name = "empty_line_among_the_components",
         .args = io,
         .input = "A,B\n\nB,C\n\nB->C\n",
         .out = "\n",
         .err = "lossless: in.txt:3: a függőségből hiányzik a nyíl (->) (komponensnek látszik: "
                "üres sor "
                "áll előtte?)\n",
         .status = 1},
        // A Ctrl-Z is a byte like any other, on Windows too: nothing after it is lost.
        {.name = "ctrl_z_in_a_line",
         .args = io,
         .input = "A,B\nB,C\n\x1a\nB->C\n",
         .out = "\n",
         .err =
             warning(3, "a \"\\x1A\" névben vezérlőkarakter áll") +
             warning(4,
                     "a \"B->C\" sor komponens lett, nem függőség; hiányzik előtte az üres sor?") +
             NO_DEPENDENCY(4),
         .output = "A,B\nB,C\n\x1a\nB->C\n\n\n" + NOT_OK},
        {.name = "ctrl_z_after_the_dependencies",
         .args = io,
         .input = "A,B\nB,C\n\nB->C\n\n\x1a\n",
         .out = OVERVIEW_ECHO,
         .output = "A,B\nB,C\n\nB->C\n\n\x1a\n\n\n" + OK},
        // Messages stay short: a name is cut after its 40th character.
        {.name = "name_of_100000_characters",
         .args = io,
         .input = repeat("x", 100000) + " ,B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = warning(1, "a \"" + repeat("x", 40) +
                               "…\" név elején vagy végén szóköz vagy tabulátor áll "
                               "(talán \"" +
                               repeat("x", 40) + "…\"?)"),
         .output = repeat("x", 100000) + " ,B\nB,C\n\nB->C\n\n\n" + OK},
        // At most 20 warnings, then their count.
        {.name = "twenty_warnings_at_most",
         .args = io,
         .input = OVERVIEW + "\n" + repeat("x->y\n", 25),
         .out = OVERVIEW_ECHO,
         .err =
             [] {
                 std::string w;
                 for (int n = 6; n <= 25; n++)
                     w += NOT_READ(n);
                 return w + "lossless: in.txt: további 5 figyelmeztetés elhagyva\n";
             }(),
         .output = OVERVIEW + "\n" + repeat("x->y\n", 25) + "\n\n" + OK},
        // Past the warnings shown, a name that is no attribute: the count of the warnings left
        // out comes once, before the refusal.
        {.name = "warnings_left_out_then_an_unknown_name",
         .args = io,
         .input =
             [] {
                 std::string text;
                 for (int n = 1; n <= 22; n++)
                     text += "N" + std::to_string(n) + " ,B\n";
                 return text + "\nB->x\n";
             }(),
         .out = "2;  => -1; \n\n",
         .err =
             [] {
                 std::string w;
                 for (int n = 1; n <= 20; n++)
                     w += warning(n,
                                  "az \"N" + std::to_string(n) +
                                      " \" név elején vagy végén szóköz vagy tabulátor áll (talán "
                                      "\"N" +
                                      std::to_string(n) + "\"?)");
                 return w + "lossless: in.txt: további 2 figyelmeztetés elhagyva\n"
                            "lossless: in.txt:24: ismeretlen attribútum: \"x\"\n";
             }(),
         .status = 1},
        // A lone "-" is no name: no option either.
        {.name = "lone_hyphen",
         .args = {"-", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: ismeretlen kapcsoló: - (lásd: lossless --help)\n",
         .status = 1},
        // A quoted answer with CR LF: neither the quotes nor the CR are part of the name.
        {.name = "quoted_answers_with_cr_lf",
         .in = "\"in.txt\"\r\n\"out.txt\"\r\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK},
        // Answers piped from a file written on Windows end in CR LF: the CR is no part of a name.
        {.name = "answers_with_cr_lf",
         .in = "in.txt\r\nout.txt\r\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK},
        // On Linux a single quote opens a quoted name as a double quote does; Windows names may
        // hold it, and its users quote with double quotes.
        {.name = "single_quoted_name_at_the_prompt",
         .args = {"in.txt"},
         .in = "'ki menet.txt'\n",
         .input = OVERVIEW,
         .out = "Output neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .windows_in = "\"ki menet.txt\"\n",
         .output_file = "ki menet.txt"},
        {.name = "output_device_full",
         .args = {"in.txt", "/dev/full"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: /dev/full: írási hiba\n",
         .status = 1},
        // The slips students make that ended in a wrong verdict or a wrong hint. Schema notation:
        // R(A,B,C) names R(A and C), warned of, the verdict as read.
        {.name = "schema_notation",
         .args = {"in.txt", "out.txt"},
         .input = "R(A,B,C)\nA,B\nB,C\n\nB->C\n",
         .out = "2;  => 5; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B,C"),
         .output = "R(A,B,C)\nA,B\nB,C\n\nB->C\n\n\n" + NOT_OK},
        // The notation's other forms, and the refusal of a name that it hid, with the line's
        // own names.
        {.name = "schema_notation_hides_a_name",
         .args = io,
         .input = "R(A,B,C)\n\nA->B\n",
         .out = "-1;  => 2; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B,C") +
                "lossless: in.txt:3: ismeretlen attribútum: \"A\" (" + NOTATION_ADVICE + "A,B,C)\n",
         .status = 1},
        {.name = "schema_notation_in_braces",
         .args = io,
         .input = "{A,B}\n{B,C}\n\nB->C\n",
         .out = "-1;  => -1; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B") + warning(2, NOTATION_ADVICE + "B,C") +
                "lossless: in.txt:4: ismeretlen attribútum: \"B\" (" + NOTATION_ADVICE + "A,B)\n",
         .status = 1},
        {.name = "schema_notation_named_components",
         .args = io,
         .input = "R1(A,B)\nR2(B,C)\n\nA->C\n",
         .out = "-1;  => -1; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B") + warning(2, NOTATION_ADVICE + "B,C") +
                "lossless: in.txt:4: ismeretlen attribútum: \"A\" (" + NOTATION_ADVICE + "A,B)\n",
         .status = 1},
        {.name = "schema_notation_with_equals",
         .args = io,
         .input = "R1 = A,B\nR2 = B,C\n\nB->C\n",
         .out = "2;  => 4; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B") + warning(2, NOTATION_ADVICE + "B,C"),
         .output = "R1 = A,B\nR2 = B,C\n\nB->C\n\n\n" + NOT_OK},
        // A bracket that is no notation is warned of as before.
        {.name = "a_bracket_in_a_name",
         .args = io,
         .input = "A(x),B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err =
             warning(1, "az \"A(x)\" névben zárójel áll: a séma jelölését (R(…)) nem kell a fájlba "
                        "írni, csak az attribútumokat"),
         .output = "A(x),B\nB,C\n\nB->C\n\n\n" + OK},
        {.name = "braces_in_a_dependency",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\n{B}->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(
                 4, "a \"{B}\" névben zárójel áll: a séma jelölését (R(…)) nem kell a fájlba írni, "
                    "csak az attribútumokat") +
             "lossless: in.txt:4: ismeretlen attribútum: \"{B}\"\n",
         .status = 1},
        // Textbook notation: ABC for A,B,C, where every letter is an attribute of one letter.
        {.name = "textbook_notation_on_a_side",
         .args = {"in.txt", "out.txt"},
         .input = "A,B,C\nC,D\n\nABC->D\n",
         .out = "-1;  => 4; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"ABC\" (az attribútumokat vessző "
                "választja "
                "el: \"ABC\" helyett A,B,C?)\n",
         .status = 1},
        // Another separator than the comma, in a component and on a side.
        {.name = "semicolon_in_a_component",
         .args = {"in.txt", "out.txt"},
         .input = "A;B\nB,C\n\nA->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(1,
                     "az \"A;B\" névben pontosvessző áll: az attribútumokat vessző választja el") +
             "lossless: in.txt:4: ismeretlen attribútum: \"A\" (az attribútumokat vessző "
             "választja el: \"A;B\" helyett A,B?)\n",
         .status = 1},
        {.name = "blank_between_two_names",
         .args = {"in.txt", "out.txt"},
         .input = "A B\nA,C\n\nB->C\n",
         .out = "-1;  => 3; \n\n",
         .err = warning(1, "az \"A B\" névben szóköz áll: az attribútumokat vessző választja el") +
                "lossless: in.txt:4: ismeretlen attribútum: \"B\" (az attribútumokat vessző "
                "választja el: \"A B\" helyett A,B?)\n",
         .status = 1},
        {.name = "semicolon_on_a_side",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nA;B->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"A;B\" (az attribútumokat vessző "
                "választja "
                "el: \"A;B\" helyett A,B?)\n",
         .status = 1},
        {.name = "empty_right_side",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB->\n",
         .out = "2;  => -1; \n\n",
         .err = warning(4, "üres a jobb oldal") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (üres a jobb oldal?)\n",
         .status = 1},
        {.name = "empty_right_side_of_two_names",
         .args = io,
         .input = "A,B\nB,C\n\nA,B->\n",
         .out = "1; 2;  => -1; \n\n",
         .err = warning(4, "üres a jobb oldal") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (üres a jobb oldal?)\n",
         .status = 1},
        // A word processor's dash with a blank before the ">", named as it stands.
        {.name = "a_dash_and_a_blank_before_the_gt",
         .args = io,
         .input = "A,B\nB,C\n\nB – > C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"– >\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        {.name = "a_dash_and_blanks_before_the_gt_in_the_code_page",
         .args = io,
         .input = "A,B\nB,C\n\nB \x97  > C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"—  >\" áll; a "
                "nyíl "
                "egy kötőjel és egy \">\"\n",
         .status = 1},
        // Other arrows, named for what stands there.
        {.name = "the_echos_arrow",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB=>C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"=>\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        {.name = "an_arrow_of_a_word_processor",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB\u2192C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"→\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        {.name = "an_en_dash_in_windows_1250",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB\x96>C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"–>\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        // Invisible characters, shown by their code points.
        {.name = "no_break_space_in_a_name",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\u00A0\nB,C\n\nB\u00A0->C\n",
         .out = "2;  => 4; \n\n",
         .err =
             warning(1,
                     "a \"B\\u00A0\" névben láthatatlan karakter áll (U+00A0, nem törő szóköz)") +
             warning(4, "a \"B\\u00A0\" névben láthatatlan karakter áll (U+00A0, nem törő szóköz)"),
         .output = "A,B\u00A0\nB,C\n\nB\u00A0->C\n\n\n" + NOT_OK_UTF8},
        {.name = "zero_width_space_in_a_dependency",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB\u200B->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(4, "a \"B\\u200B\" névben láthatatlan karakter áll (U+200B, nulla szélességű "
                        "szóköz)") +
             "lossless: in.txt:4: ismeretlen attribútum: \"B\\u200B\" (talán \"B\"?)\n",
         .status = 1},
        {.name = "byte_order_mark_inside",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nX\uFEFF->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(4,
                     "az \"X\\uFEFF\" névben láthatatlan karakter áll (U+FEFF, bájtsorrend-jel)") +
             "lossless: in.txt:4: ismeretlen attribútum: \"X\\uFEFF\" (láthatatlan karakter: "
             "U+FEFF?)\n",
         .status = 1},
        // A blank after a comma went into a name, which then stands without it.
        {.name = "blank_after_a_comma",
         .args = {"in.txt", "out.txt"},
         .input = "A, B\nA,C\n\nB->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(1, "a \" B\" név elején vagy végén szóköz vagy tabulátor áll (talán \"B\"?)") +
             "lossless: in.txt:4: ismeretlen attribútum: \"B\" (talán \" B\"? a komponens "
             "sorában a vessző után szóköz áll)\n",
         .status = 1},
        // The lines after the dependencies are looked over where no copy follows too: a name is
        // unknown, or the output can't be written.
        {.name = "tail_of_a_refused_run",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB->X\n\nA->C\n",
         .out = "2;  => -1; \n\n",
         .err = NOT_READ(6) + "lossless: in.txt:4: ismeretlen attribútum: \"X\"\n",
         .status = 1},
        {.name = "tail_of_an_output_that_cant_be_written",
         .args = {"in.txt", "nope/out.txt"},
         .input = OVERVIEW + "\nA->C\n",
         .out = OVERVIEW_ECHO,
         .err = NOT_READ(6) + "lossless: nope/out.txt: nem nyitható meg írásra\n",
         .status = 1},
        // A letter-case difference and an extension added, together.
        // A name of two dots: adat.2024.txt is no extension added to adat, nor adat.txt.
        {.name = "two_dots_no_extension_added",
         .args = {"adat", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: adat: nem nyitható meg olvasásra\n",
         .status = 1,
         .prepare = copy_input_to<TWO_DOTS>},
        {.name = "case_and_extension_apart",
         .args = {"feladat3", "out.txt"},
         .input = OVERVIEW,
         .err = "lossless: feladat3: nem nyitható meg olvasásra (talán: \"Feladat3.txt\"?)\n",
         .status = 1,
         .prepare = copy_input_to<FELADAT3>},
    };
    return table;
}

// PrintTo: a row is known by its name in the test's output
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

class E2e : public ::testing::TestWithParam<Row>
{
};

// started: a child running the program in dir with args, standard input from in and output on
// out (files of dir where they are not paths), after set has run in the child; its pid
pid_t started(const fs::path &dir, const std::vector<std::string> &args, const char *out,
              void (*set)() = nullptr, const char *in = "/dev/null")
{
    std::vector<std::string> words;
    std::istringstream cmd(setting("LOSSLESS_CMD", LOSSLESS_BIN));
    for (std::string w; cmd >> w;)
        words.push_back(w);
    words.insert(words.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char *> argv;
        for (std::string &w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        int fd0 = open(in, O_RDONLY);
        int fd1 = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fd2 = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd0, 0);
        dup2(fd1, 1);
        dup2(fd2, 2);
        if (set)
            set();
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// ended: how the child ended: its exit status, or 128 and the signal that ended it
int ended(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// run_program: starts the program in dir with args and standard input in; fills out and err
int run_program(const fs::path &dir, const std::vector<std::string> &args, const std::string &in,
                std::string &out, std::string &err)
{
    spit(dir / ".stdin", in);
    int status = ended(started(dir, args, ".stdout", nullptr, ".stdin"));
    out = slurp(dir / ".stdout");
    err = slurp(dir / ".stderr");
    return status;
}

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

INSTANTIATE_TEST_SUITE_P(Table, E2e, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row> &p) { return p.param.name; });

// Every bundled example runs to its verdict, which its name ends with, with the trace too.
// width_of: the characters of UTF-8 text
size_t width_of(const std::string &text)
{
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// shown_first: the first name of an input
std::string shown_first(const std::string &input)
{
    return input.substr(0, input.find_first_of(",\n"));
}

// lines_of: text split at its line feeds
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.empty() || line.back() != '\r' ? line
                                                            : line.substr(0, line.size() - 1));
    return lines;
}

// The trace as it reads on an 80-column console: thirteen long names head the tableaux by their
// numbers, every tableau alike; the lines of the columns and of the rows break only between
// entries; a chase of hundreds of steps draws the tableau after the first sixty only.
TEST(Trace, FitsEightyColumnsAndStaysReadable)
{
    struct Case {
        const char *what;
        std::string input;
        bool numbered; // the tableaux headed by the column numbers
        bool fits;     // and then within 79 characters
        int drawn;     // the steps drawn with their tableau
    };
    std::string chain, back;
    for (int i = 1; i <= 25; i++) {
        chain += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
        back = "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n" + back + "A" +
               std::to_string(i + 1) + "->A" + std::to_string(i) + "\n";
    }
    const std::vector<Case> cases = {
        {"thirteen long names",
         "Hallgató_azonosító,Tantárgy_kódja,Oktató_neve,Félév,Jegy,Terem,Időpont\n"
         "Terem,Időpont,Kar,Szak,Évfolyam,Csoport,Email,Telefon\n\n"
         "Hallgató_azonosító->Email\nTantárgy_kódja->Oktató_neve\nTerem->Kar\n",
         true, true, 1},
        // Eleven one-letter names fit: their names head the columns.
        {"eleven short names", "A,B,C,D,E,F\nF,G,H,I,J,K\n\nF->K\n", false, true, 1},
        // Twenty-six columns are too wide by their names, and their numbers are no narrower
        // than their cells: headed by the names, printed unbroken.
        {"a chase of 600 steps", chain + "\n" + back, false, false, 60},
        {"twenty one-letter names, ten components",
         "A,B\nB,C\nC,D\nD,E\nE,F\nF,G\nG,H\nH,I\nI,J\nJ,K,L,M,N,O,P,Q,R,S,T\n\nB->C\n", false,
         false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-trace");
        spit(dir / "in.txt", c.input);
        std::string out, err;
        ASSERT_EQ(run_program(dir, {"-t", "in.txt", "out.txt"}, "", out, err), 0) << err;
        std::vector<std::string> lines = lines_of(out);
        int steps = 0, drawn = 0, tableaux = 0;
        bool said = false;
        for (size_t i = 0; i < lines.size(); i++) {
            const std::string &line = lines[i];
            if (line.rfind("Oszlopok:", 0) == 0 || line.rfind("Sorok:", 0) == 0) {
                // An entry stays whole: no line ends with its "=", none starts with one.
                for (size_t k = i; k < lines.size() && (k == i || lines[k].rfind("    ", 0) == 0);
                     k++) {
                    EXPECT_NE(lines[k].substr(lines[k].size() - 1), "=") << lines[k];
                    EXPECT_NE(lines[k].rfind("    =", 0), 0u) << lines[k];
                }
            }
            said = said || line == "(A további lépéseknél csak a változások; a végső tabló alább.)";
            if (std::isdigit(static_cast<unsigned char>(line[0])) &&
                line.find(". kör, ") != std::string::npos) {
                steps++;
                EXPECT_EQ(said, steps > 60) << line;
            }
            // A tableau's header row: blanks, then the first column's header.
            if (line.rfind("    ", 0) == 0 && i + 1 < lines.size() &&
                lines[i + 1].rfind("r1  ", 0) == 0) {
                tableaux++;
                drawn += steps > 0 && lines[i - 1].find("Végső tabló") == std::string::npos;
                size_t at = line.find_first_not_of(' ');
                std::string first = line.substr(at, line.find(' ', at) - at);
                EXPECT_EQ(first, c.numbered ? "1" : shown_first(c.input)) << line;
                for (size_t k = i; c.fits && k < lines.size() && !lines[k].empty(); k++)
                    EXPECT_LE(width_of(lines[k]), 79u) << lines[k];
            }
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(tableaux, c.drawn + 2); // the initial and the final tableau besides
        EXPECT_EQ(said, steps > 60);
        fs::remove_all(dir);
    }
}

// The article before a quoted name as it is read: az before a vowel, a number by how it starts.
TEST(Trace, ArticlesAsTheyAreRead)
{
    fs::path dir = fresh_dir("lossless-articles");
    spit(dir / "in.txt", "Adószám ,B\n1 ,B\n50 ,B\n10 ,B\nNév ,B\nF ,B\n\nB->B\n");
    std::string out, err;
    ASSERT_EQ(run_program(dir, {"in.txt", "out.txt"}, "", out, err), 0) << err;
    std::vector<std::string> want;
    for (const char *w :
         {"az \"Adószám \"", "az \"1 \"", "az \"50 \"", "a \"10 \"", "a \"Név \"", "az \"F \""})
        want.push_back(w);
    std::vector<std::string> got;
    for (const std::string &line : lines_of(err)) {
        const std::string mark = "figyelmeztetés: ";
        size_t at = line.find(mark);
        if (at != std::string::npos)
            got.push_back(line.substr(at + mark.size(), line.find(" név") - at - mark.size()));
    }
    EXPECT_EQ(got, want) << err;
    fs::remove_all(dir);
}

// csv_rows: the rows of a table of fields separated by ";", quoted as CSV quotes them, with
// lines that end in LF or CR LF
std::vector<std::vector<std::string>> csv_rows(const std::string &text)
{
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); i++) {
        char ch = text[i];
        if (quoted && ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            rows.back().back() += '"';
            i++;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (!quoted && ch == ';') {
            rows.back().emplace_back();
        } else if (!quoted && ch == '\n') {
            rows.emplace_back(1);
        } else if (quoted || ch != '\r') {
            rows.back().back() += ch;
        }
    }
    if (rows.back() == std::vector<std::string>(1))
        rows.pop_back();
    return rows;
}

// A teacher's pile: one line a file, in UTF-8 with its mark where standard output is a file, the
// answers of the files read, the refusal of each file refused with its line, the warnings
// counted; a name that a spreadsheet would take for a formula given a ', one with ";" or a quote
// quoted. No output file and no page is written; the status is 1 where any file is refused.
TEST(Summary, TableOfManyFiles)
{
    fs::path dir = fresh_dir("lossless-summary");
    spit(dir / "hallgato1.txt", "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n");
    spit(dir / "hallgato2.txt", "A,B\nB,C\n\nB=>C\n");
    spit(dir / "hallgato3.txt", "A,B\nB,C\n\nA->B\n");
    spit(dir / "hallgato4.txt", "A,B \nB ,C\n\nb->C\n");
    spit(dir / "=mind;ketto.txt", "A,B\nB,C\n\nB->C\n\nx->y\n");
    spit(dir / "ures.txt", "");
    std::vector<std::string> args = {"--osszesito",   "hallgato1.txt", "hallgato2.txt",
                                     "hallgato3.txt", "hallgato4.txt", "=mind;ketto.txt",
                                     "ures.txt",      "nincs.txt"};
    if (!windows()) {
        spit(dir / "a \"b\".txt", "A,B\nB,C\n\nB->C\n");
        args.push_back("a \"b\".txt");
    }
    std::string out, err;
    EXPECT_EQ(run_program(dir, args, "", out, err), 1);
    ASSERT_EQ(out.compare(0, 3, "\xEF\xBB\xBF"), 0) << out;
    EXPECT_EQ(out.find("\r\n") != std::string::npos, windows()) << out;
    std::vector<std::vector<std::string>> rows = csv_rows(out.substr(3));
    std::vector<std::vector<std::string>> want = {
        {"fájl", "veszteségmentes", "függőségőrző", "komponensek", "attribútumok", "függőségek",
         "figyelmeztetések", "hiba"},
        {"hallgato1.txt", "igen", "nem", "5", "5", "5", "0", ""},
        {"hallgato2.txt", "", "", "", "", "", "0",
         "a függőségből hiányzik a nyíl (->): a sorban \"=>\" áll; a nyíl egy kötőjel és egy "
         "\">\" (4. sor)"},
        {"hallgato3.txt", "nem", "igen", "2", "3", "1", "0", ""},
        {"hallgato4.txt", "", "", "", "", "", "2", "ismeretlen attribútum: \"b\" (4. sor)"},
        {"'=mind;ketto.txt", "igen", "igen", "2", "3", "1", "1", ""},
        // An empty file is read, and said to be one.
        {"ures.txt", "nem", "igen", "0", "0", "0", "1", "üres fájl"},
        {"nincs.txt", "", "", "", "", "", "0", "nem nyitható meg olvasásra"},
    };
    if (!windows())
        want.push_back({"a \"b\".txt", "igen", "igen", "2", "3", "1", "0", ""});
    EXPECT_EQ(rows, want) << out;
    // The warnings and the refusals on standard error, as a run gives them.
    EXPECT_NE(err.find("lossless: =mind;ketto.txt:6: figyelmeztetés: "), std::string::npos) << err;
    EXPECT_NE(err.find("lossless: hallgato2.txt:4: a függőségből hiányzik"), std::string::npos);
    for (const fs::directory_entry &e : fs::directory_iterator(dir))
        EXPECT_TRUE(e.path().extension() == ".txt" || e.path().filename().string()[0] == '.')
            << e.path();
    // Every file read: status 0. The options it can't go with, and a table of no file.
    EXPECT_EQ(run_program(dir, {"--osszesito", "hallgato3.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(run_program(dir, {"--osszesito", "-t", "hallgato3.txt"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: az --osszesito mellé nem adható -t vagy --html\n"));
    EXPECT_EQ(run_program(dir, {"--html", "--osszesito"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: az --osszesito mellé nem adható -t vagy --html\n"));
    EXPECT_EQ(run_program(dir, {"--osszesito"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: nincs megadva fájl\n"));
    EXPECT_EQ(out, "");
    // A table written over one of its files (> hallgato3.txt): that file is refused in its row,
    // not read as the table the run writes.
    EXPECT_EQ(
        ended(started(dir, {"--osszesito", "hallgato3.txt", "hallgato1.txt"}, "hallgato3.txt")), 1);
    rows = csv_rows(slurp(dir / "hallgato3.txt").substr(3));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"hallgato3.txt", "", "", "", "", "", "0",
                                                 "ugyanaz a fájl, mint a szabványos kimenet"}));
    EXPECT_EQ(rows[2][1], "igen");
    fs::remove_all(dir);
}

// On Windows, whose shells leave * and ? to the program, it expands them itself, in the folder
// named, sorted by name, and leaves the shortcut's outputs out.
TEST(Summary, PatternsOnWindows)
{
    if (!windows())
        GTEST_SKIP() << "the shells of Linux expand the patterns";
    fs::path dir = fresh_dir("lossless-summary-patterns");
    fs::create_directory(dir / "ki");
    for (const char *name : {"b.txt", "a.txt", "C.TXT", "a.eredmeny.txt", "notes.md"})
        spit(dir / "ki" / name, "A,B\nB,C\n\nB->C\n");
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"--osszesito", "ki\\*.txt", "nincs*.txt"}, "", out, err), 1);
    std::vector<std::vector<std::string>> rows = csv_rows(out.substr(3));
    std::vector<std::string> files;
    for (size_t r = 1; r < rows.size(); r++)
        files.push_back(rows[r][0]);
    EXPECT_EQ(files,
              (std::vector<std::string>{"ki\\a.txt", "ki\\b.txt", "ki\\C.TXT", "nincs*.txt"}))
        << out;
    fs::remove_all(dir);
}

TEST(Examples, RunToTheVerdictInTheirNames)
{
    int seen = 0;
    for (const fs::directory_entry &e : fs::directory_iterator(EXAMPLES_DIR)) {
        std::string name = e.path().stem().string();
        SCOPED_TRACE(name);
        bool lossy = name.size() > 6 && name.substr(name.size() - 6) == "-lossy";
        ASSERT_TRUE(lossy || name.substr(name.size() - 9) == "-lossless");
        fs::path dir = fresh_dir("lossless-example-" + name);
        fs::copy_file(e.path(), dir / "in.txt");
        std::string out, err;
        EXPECT_EQ(run_program(dir, {"in.txt", "out.txt"}, "", out, err), 0) << err;
        EXPECT_EQ(err, "") << "no example gives a warning";
        std::string input = slurp(e.path());
        EXPECT_EQ(slurp(dir / "out.txt"), eol(input + "\n\n") + (lossy ? NOT_OK : OK));
        // With the trace, the same output file, and the plain console text before the trace.
        std::string traced, traced_err;
        EXPECT_EQ(run_program(dir, {"-t", "in.txt", "traced.txt"}, "", traced, traced_err), 0);
        EXPECT_EQ(slurp(dir / "traced.txt"), slurp(dir / "out.txt"));
        const std::string &plain = out;
        EXPECT_EQ(traced.substr(0, plain.size()), plain);
        EXPECT_NE(traced.find(eol(lossy ? "Eredmény: nem vesztes" : "Eredmény: vesztes")),
                  std::string::npos)
            << traced;
        // Both halves of the question: preservation always, the short test for two components.
        EXPECT_NE(traced.find("Függőségőrzés: "), std::string::npos) << traced;
        size_t components =
            input.find("\n\n") == std::string::npos
                ? 0
                : std::count(input.begin(), input.begin() + input.find("\n\n"), '\n') + 1;
        EXPECT_EQ(traced.find("Kétrészes teszt: ") != std::string::npos, components == 2) << traced;
        if (components == 2) {
            EXPECT_NE(traced.find(lossy ? "tehát nem veszteségmentes." : "tehát veszteségmentes."),
                      std::string::npos)
                << "the short test gives the tableau's verdict";
        }
        // The rest of the exam: the keys and every component's form; an example named for a
        // form shows it.
        EXPECT_NE(traced.find(eol("\n\nKulcs")), std::string::npos) << traced;
        EXPECT_NE(traced.find(eol("\n\nNormálformák:\n")), std::string::npos) << traced;
        std::string flat = traced; // the prose unwrapped
        for (size_t at; (at = flat.find(eol("\n    "))) != std::string::npos;)
            flat.replace(at, eol("\n    ").size(), " ");
        for (const char *form : {"2NF, de nem 3NF", "1NF, de nem 2NF"})
            EXPECT_EQ(flat.find(form) != std::string::npos,
                      name.find(std::string(form, 3) == "2NF" ? "-2nf-" : "-1nf-") !=
                          std::string::npos)
                << form;
        // The cover on every run, and the BCNF decomposition with its result, or that none is
        // needed.
        EXPECT_NE(flat.find(eol("\n\nMinimális fedés: ")), std::string::npos) << traced;
        EXPECT_TRUE(flat.find(eol("\n\nBCNF-felbontás:\n")) != std::string::npos
                        ? flat.find(eol("\nBCNF-eredmény: (1) ")) != std::string::npos
                        : flat.find(eol("\n\nBCNF-felbontás: a séma BCNF-ben van")) !=
                              std::string::npos)
            << traced;
        fs::remove_all(dir);
        seen++;
    }
    EXPECT_GE(seen, 4);
}

// The page that --html writes: where it goes, what the console says of it, and its bytes, which
// are the same from every build but for the line ends. A golden page is in tests/pages.
struct PageRow {
    const char *name = "";
    std::vector<std::string> args = {};
    std::string input = ""; // the bytes of in.txt
    std::string out = "";   // standard output, the pause's message left out
    std::string err = "";   // standard error
    int status = 0;
    const char *page = nullptr;                     // the page's file, or null: no page anywhere
    const char *golden = nullptr;                   // its bytes in tests/pages, where checked
    void (*prepare)(const fs::path &dir) = nullptr; // more files for the case
};

const std::string AT_THE_PAGE = "A lépések weblapja: ";

// page_named: the console text with the page's full name, as the line of the page shows it, cut
// to the name within dir; that the name is whole is checked (Z:\tmp\…\ki.html under Wine)
std::string page_named(const std::string &out, const fs::path &dir)
{
    size_t at = out.find(AT_THE_PAGE);
    if (at == std::string::npos)
        return out;
    at += AT_THE_PAGE.size();
    size_t end = out.find_first_of("\r\n", at);
    std::string full = out.substr(at, end - at);
    std::string folder = windows() ? "" : (dir.string() + "/");
    size_t name = windows() ? full.rfind('\\') + 1 : folder.size();
    EXPECT_TRUE(windows() ? full.substr(0, 3) == "Z:\\" : full.compare(0, name, folder) == 0)
        << full;
    return out.substr(0, at) + full.substr(name) + out.substr(end);
}

const std::vector<PageRow> &page_rows()
{
    static const std::vector<PageRow> table = {
        {.name = "beside_the_output",
         .args = {"--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html"},
        {.name = "after_the_trace",
         .args = {"-t", "--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html"},
        {.name = "options_in_either_order",
         .args = {"--html", "--tablo", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html"},
        {.name = "output_without_an_extension",
         .args = {"--html", "in.txt", "ki"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "ki.html\n",
         .page = "ki.html"},
        {.name = "output_ending_in_html",
         .args = {"--html", "in.txt", "ki.html"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "ki.html.html\n",
         .page = "ki.html.html"},
        // The page would be the input file itself; in.txt is only the output here.
        {.name = "page_name_of_the_input",
         .args = {"--html", "in.html", "in.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "in.txt.html\n",
         .page = "in.txt.html",
         .prepare = [](const fs::path &d) { fs::copy_file(d / "in.txt", d / "in.html"); }},
        {.name = "replaces_an_old_page",
         .args = {"--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "overview.html",
         .prepare = [](const fs::path &d) { spit(d / "out.html", "old page"); }},
        // Ullman's example: five steps, one of them changing cells outside its group.
        {.name = "steps_and_preservation",
         .args = {"--html", "in.txt", "out.txt"},
         .input = "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
         .out = "1;  => 5; \n3;  => 5; \n5;  => 2; \n2; 4;  => 5; \n5; 4;  => 1; \n\n" +
                AT_THE_PAGE + "out.html\n",
         .page = "out.html",
         .golden = "ullman.html"},
        // Names are text on the page, never markup.
        {.name = "names_that_look_like_markup",
         .args = {"--html", "in.txt", "out.txt"},
         .input = "<script>alert(1)</script>,A&B\nA&B,\"C\"\n\nA&B->\"C\"\n",
         .out = "2;  => 3; \n\n" + AT_THE_PAGE + "out.html\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"<script>alert(1)</script>\" névben "
                "zárójel áll: "
                "a "
                "séma jelölését (R(…)) nem kell a fájlba írni, csak az attribútumokat\n",
         .page = "out.html",
         .golden = "markup.html"},
        {.name = "refused_run_writes_no_page",
         .args = {"--html", "in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nb->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"b\" (talán \"B\"?)\n",
         .status = 1,
         .page = nullptr},
        // Neither file is written when the page can't be.
        {.name = "page_that_cant_be_written",
         .args = {"--html", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO,
         .err = "lossless: out.html: nem nyitható meg írásra\n",
         .status = 1,
         .page = nullptr,
         .prepare = [](const fs::path &d) { fs::create_directory(d / "out.html"); }},
    };
    return table;
}

// The page says what the console says: the row marked full in the final tableau is the row its
// proof names, where a component holds every attribute from the start and the chase fills
// another row too; and the copy of an input with UTF-8's mark shows no mark.
TEST(Pages, AgreeWithTheirProof)
{
    struct Case {
        const char *what;
        std::string input;
        int full; // the row that the proof names
    };
    const std::vector<Case> cases = {
        {"a component of every attribute after a row the chase fills", "A,B\nA,B,C\n\nA->C\n", 2},
        {"only the chase fills a row", "A,B\nB,C\n\nB->C\n", 1},
        {"the mark of UTF-8 first",
         "\xEF\xBB\xBF"
         "A,B\nB,C\n\nB->C\n",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-page-proof");
        spit(dir / "in.txt", c.input);
        std::string out, err;
        ASSERT_EQ(run_program(dir, {"-t", "--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
        std::string page = slurp(dir / "out.html");
        std::string final = page.substr(page.find("<h2>Végső tabló"));
        std::string marked = "<tr class=\"full\"><th>r" + std::to_string(c.full) + "</th>";
        EXPECT_NE(final.find(marked), std::string::npos) << final;
        EXPECT_EQ(final.find("<tr class=\"full\">"), final.rfind("<tr class=\"full\">"));
        EXPECT_NE(out.find("Az r" + std::to_string(c.full) + " sor"), std::string::npos) << out;
        EXPECT_EQ(page.find("\xEF\xBB\xBF"), std::string::npos) << "the mark on the page";
        fs::remove_all(dir);
    }
}

// A tableau wider than a printed page comes in parts, one table each, the columns in order, each
// part after the first marked as going on, with the row labels again: fifty columns of numbers.
TEST(Pages, WideTableauxComeInParts)
{
    std::string input;
    for (int i = 0; i < 50; i++)
        input += (i > 0 ? "," : "") + std::string("N") + std::to_string(100 + i);
    input += "\nN100\n\nN100->N101,N102\n";
    fs::path dir = fresh_dir("lossless-page-parts");
    spit(dir / "in.txt", input);
    std::string out, err;
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    std::string page = slurp(dir / "out.html");
    std::string first = page.substr(page.find("<h2>Kezdő tabló"));
    first = first.substr(0, first.find("</section>"));
    // The headers of the parts, in order: the column numbers 1 … 50, the names in their titles.
    std::vector<int> columns;
    int parts = 0;
    for (size_t at = 0; (at = first.find("<table class=\"tableau", at)) != std::string::npos;
         at++) {
        EXPECT_EQ(first.compare(at, 27, "<table class=\"tableau cont\"") == 0, parts > 0);
        parts++;
        size_t end = first.find("</tr>", at);
        for (size_t th = first.find("<th title=", at); th < end;
             th = first.find("<th title=", th + 1))
            columns.push_back(std::stoi(first.substr(first.find('>', th) + 1)));
        EXPECT_NE(first.find("<th>r2</th>", at), std::string::npos);
    }
    std::vector<int> all(50);
    for (int c = 0; c < 50; c++)
        all[c] = c + 1;
    EXPECT_EQ(columns, all);
    EXPECT_GE(parts, 3);
    EXPECT_NE(first.find("<th title=\"N149\">50</th>"), std::string::npos);
    // One step that changes 49 columns of 29 rows: each of them as wide as two symbols, old and
    // new, in the step's tableau and so in every part; by the page's measure (38 em a part) nine
    // parts, where the unchanged columns alone would take five.
    input.clear();
    for (int i = 0; i < 50; i++)
        input += (i > 0 ? ",N" : "N") + std::string(i < 10 ? "0" : "") + std::to_string(i);
    input += "\nN00\n";
    for (int i = 2; i < 29; i++)
        input += "N" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
    input += "\nN00->";
    for (int i = 1; i < 50; i++)
        input += (i > 1 ? ",N" : "N") + std::string(i < 10 ? "0" : "") + std::to_string(i);
    spit(dir / "in.txt", input + "\n");
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    page = slurp(dir / "out.html");
    first = page.substr(page.find("<h2>Kezdő tabló"));
    first = first.substr(0, first.find("</section>"));
    parts = 0;
    for (size_t at = 0; (at = first.find("<table class=\"tableau", at)) != std::string::npos; at++)
        parts++;
    EXPECT_EQ(parts, 9);
    // A chain of ten: each step changes another column, and no tableau is wider than its own
    // cells and one step's changes: every tableau is one table.
    std::string chain, deps;
    for (int i = 1; i < 10; i++) {
        chain += "X" + std::to_string(i) + ",X" + std::to_string(i + 1) + "\n";
        deps += "X" + std::to_string(i + 1) + "->X" + std::to_string(i) + "\n";
    }
    spit(dir / "in.txt", chain + "\n" + deps);
    ASSERT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    page = slurp(dir / "out.html");
    EXPECT_EQ(page.find("tableau cont"), std::string::npos);
    EXPECT_NE(page.find("<table class=\"tableau\">"), std::string::npos);
    fs::remove_all(dir);
}

TEST(Pages, BesideTheOutputFile)
{
    for (const PageRow &row : page_rows()) {
        SCOPED_TRACE(row.name);
        fs::path dir = fresh_dir("lossless-page-" + std::string(row.name));
        spit(dir / "in.txt", row.input);
        if (row.prepare)
            row.prepare(dir);
        std::string out, err;
        int status = run_program(dir, row.args, "", out, err);
        EXPECT_EQ(page_named(out, dir), eol(row.out));
        EXPECT_EQ(err, eol(row.err));
        EXPECT_EQ(status, row.status);
        // The output file is written whenever the input is read and its page can be written:
        // the two replace their old files together or not at all.
        std::string output = row.args.back();
        EXPECT_EQ(fs::exists(dir / output), row.status == 0);
        int pages = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(dir))
            pages += e.path().extension() == ".html" && e.is_regular_file() &&
                     slurp(e.path()).compare(0, 15, "<!DOCTYPE html>") == 0;
        EXPECT_EQ(pages, row.page ? 1 : 0);
        if (row.page) {
            EXPECT_EQ(slurp(dir / row.page).compare(0, 15, "<!DOCTYPE html>"), 0);
        }
        if (row.golden) {
            EXPECT_EQ(slurp(dir / row.page), eol(slurp(fs::path(PAGES_DIR) / row.golden)));
        }
        fs::remove_all(dir);
    }
}

// utf16: UTF-8 text in UTF-16, little- or big-endian, with the mark first where mark is set
std::string utf16(const std::string &text, bool big, bool mark = true)
{
    std::u32string points = mark ? U"\uFEFF" : U"";
    for (size_t i = 0; i < text.size();) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        size_t n = ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : ch >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? ch : ch & (0x7F >> n);
        for (size_t k = 1; k < n; k++)
            cp = cp << 6 | (text[i + k] & 0x3F);
        points += cp;
        i += n;
    }
    std::string bytes;
    auto put = [&](char32_t unit) {
        char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        bytes += big ? std::string{hi, lo} : std::string{lo, hi};
    };
    for (char32_t cp : points) {
        if (cp < 0x10000) {
            put(cp);
        } else {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// Notepad's "Unicode", UTF-16 with its mark, little- or big-endian: read as text, the output
// the input's bytes as they are, then the empty lines and the verdict in the same UTF-16 with the
// input's line end. The output is the same bytes from a Windows build: no CR LF is added there.
TEST(Encodings, Utf16Files)
{
    const std::string NAMES = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n";
    const std::string CRLF = "Név,Város\r\nVáros,Irsz\r\n\r\nVáros->Irsz\r\n";
    struct Case {
        const char *name;
        std::string input; // the bytes of in.txt
        std::vector<std::string> args;
        std::string out, err;
        std::optional<std::string> output; // none: no output file
    };
    const std::string trace_start = "2;  => 3; \n\nOszlopok: 1 = Név, 2 = Város, 3 = Irsz\n"
                                    "Sorok: r1 = Név,Város; r2 = Város,Irsz\n";
    const Case cases[] = {
        {"little_endian_lf",
         utf16(NAMES, false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(NAMES, false) + utf16("\n\nveszteségmentes", false, false)},
        {"little_endian_crlf",
         utf16(CRLF, false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(CRLF, false) + utf16("\r\n\r\nveszteségmentes", false, false)},
        {"big_endian_lf",
         utf16(NAMES, true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(NAMES, true) + utf16("\n\nveszteségmentes", true, false)},
        {"big_endian_crlf",
         utf16(CRLF, true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(CRLF, true) + utf16("\r\n\r\nveszteségmentes", true, false)},
        {"lossy",
         utf16("A,B\nB,C\n\nA->B", false),
         {"in.txt", "out.txt"},
         "1;  => 2; \n\n",
         "",
         utf16("A,B\nB,C\n\nA->B", false) + utf16("\n\nnem veszteségmentes", false, false)},
        // A character beyond the first plane is two units, a surrogate pair.
        {"surrogate_pair",
         utf16("𝔸,B\nB,C\n\nB->C\n", false),
         {"-t", "in.txt", "out.txt"},
         "2;  => 3; \n\nOszlopok: 1 = 𝔸, 2 = B, 3 = C\n",
         "",
         utf16("𝔸,B\nB,C\n\nB->C\n", false) + utf16("\n\nveszteségmentes", false, false)},
        {"surrogate_pair_big_endian",
         utf16("𝔸,B\nB,C\n\nB->C\n", true),
         {"-t", "in.txt", "out.txt"},
         "2;  => 3; \n\nOszlopok: 1 = 𝔸, 2 = B, 3 = C\n",
         "",
         utf16("𝔸,B\nB,C\n\nB->C\n", true) + utf16("\n\nveszteségmentes", true, false)},
        {"accented_names_in_the_trace",
         utf16(CRLF, false),
         {"-t", "in.txt", "out.txt"},
         trace_start,
         "",
         utf16(CRLF, false) + utf16("\r\n\r\nveszteségmentes", false, false)},
        {"a_warning_reads_right",
         utf16("Név ,Város\nVáros,Irsz\n\nVáros->Irsz\n", true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         warning(1, "a \"Név \" név elején vagy végén szóköz vagy tabulátor áll (talán \"Név\"?)"),
         utf16("Név ,Város\nVáros,Irsz\n\nVáros->Irsz\n", true) +
             utf16("\n\nveszteségmentes", true, false)},
        {"unpaired_surrogate",
         utf16("A,B\nB,C\n\n", false) + std::string("\x00\xD8", 2) + utf16("->C\n", false, false),
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:4: hibás UTF-16 kódolás\n",
         std::nullopt},
        {"two_low_surrogates",
         utf16("A,B\nB,C\n\n", false) + std::string("\x00\xDC\x00\xDC", 4) +
             utf16("->C\n", false, false),
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:4: hibás UTF-16 kódolás\n",
         std::nullopt},
        // A high surrogate followed by a unit of the private area (E000), no low surrogate.
        {"high_surrogate_before_e000",
         utf16("A,B\nB,C\n\n", false) + std::string("\x00\xD8\x00\xE0", 4) +
             utf16("->C\n", false, false),
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:4: hibás UTF-16 kódolás\n",
         std::nullopt},
        // Mixed line ends: the verdict follows the last one, CR LF.
        {"mixed_line_ends_last_crlf",
         utf16("A,B\nB,C\n\nB->C\n\nnotes\r\n", false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16("A,B\nB,C\n\nB->C\n\nnotes\r\n", false) +
             utf16("\r\n\r\nveszteségmentes", false, false)},
        // The lines after the dependencies are looked over for arrows by their characters, as
        // those of UTF-8 are: U+012D holds the byte of "-", and a pair is one character.
        {"tail_arrows_little_endian",
         utf16("A,B\nB,C\n\nB->C\n\nés->x\nĭ>y\n𝔸\n𝔸->z\n", false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         NOT_READ(6) + NOT_READ(9),
         utf16("A,B\nB,C\n\nB->C\n\nés->x\nĭ>y\n𝔸\n𝔸->z\n", false) +
             utf16("\n\nveszteségmentes", false, false)},
        {"tail_arrows_big_endian",
         utf16("A,B\r\nB,C\r\n\r\nB->C\r\n\r\n€ -\r\n> ĭ>\r\n->\r\n", true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         NOT_READ(8),
         utf16("A,B\r\nB,C\r\n\r\nB->C\r\n\r\n€ -\r\n> ĭ>\r\n->\r\n", true) +
             utf16("\r\n\r\nveszteségmentes", true, false)},
        {"odd_last_byte",
         utf16(NAMES, false) + "A",
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:5: hibás UTF-16 kódolás\n",
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = fresh_dir("lossless-utf16-" + std::string(c.name));
        spit(dir / "in.txt", c.input);
        std::string out, err;
        int status = run_program(dir, c.args, "", out, err);
        EXPECT_EQ(status, c.output ? 0 : 1);
        EXPECT_EQ(out.substr(0, eol(c.out).size()), eol(c.out));
        EXPECT_EQ(err, eol(c.err));
        EXPECT_EQ(fs::exists(dir / "out.txt"), c.output.has_value());
        if (c.output && fs::exists(dir / "out.txt")) {
            EXPECT_EQ(slurp(dir / "out.txt"), *c.output);
        }
        fs::remove_all(dir);
    }
}

// An input name that can't be opened is answered with the files beside it whose names are
// close: an extension added or doubled, a difference of letter case, one or two characters.
TEST(Hints, CloseFileNames)
{
    struct Case {
        const char *typed;
        std::vector<const char *> files; // the files in the folder
        std::string hint;                // what the message ends with
        bool case_only = false;          // Windows, blind to letter case, opens the file
    };
    const Case cases[] = {
        {"példa", {"példa.txt", "más.txt"}, " (talán: \"példa.txt\"?)"},
        {"feladat.txt", {"feladat.txt.txt"}, " (talán: \"feladat.txt.txt\"?)"},
        {"Adat.TXT", {"adat.txt"}, " (talán: \"adat.txt\"?)", true},
        {"ŐRS.txt", {"őrs.txt"}, " (talán: \"őrs.txt\"?)", true},
        {"feladt.txt", {"feladat.txt"}, " (talán: \"feladat.txt\"?)"},
        {"fldat.txt", {"feladat.txt"}, " (talán: \"feladat.txt\"?)"},
        {"flt.txt", {"feladat.txt"}, ""}, // three characters apart
        // Closest first, at most three: an extension, then one apart (by name), two apart.
        {"ab", {"abxy", "ab.txt", "ac", "a", "zz"}, " (talán: \"ab.txt\", \"a\", \"ac\"?)"},
        {"sub/példa", {"sub/példa.txt"}, " (talán: \"sub/példa.txt\"?)"},
        {"nincs/példa", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        fs::path dir = fresh_dir("lossless-hints");
        fs::create_directories(dir / "sub");
        for (const char *f : c.files)
            spit(dir / fs::u8path(f), OVERVIEW);
        std::string out, err;
        bool opens = windows() && c.case_only;
        EXPECT_EQ(run_program(dir, {c.typed, "out.txt"}, "", out, err), opens ? 0 : 1) << err;
        if (opens)
            continue;
        EXPECT_EQ(err, eol("lossless: " + std::string(c.typed) + ": nem nyitható meg olvasásra" +
                           c.hint + "\n"));
        fs::remove_all(dir);
    }
}

// On Windows "/?" asks for the usage text, as "--help" does; elsewhere it is a file name.
TEST(Options, SlashQuestionIsHelpOnWindowsOnly)
{
    fs::path dir = fresh_dir("lossless-slash-question");
    std::string out, err;
    int status = run_program(dir, {"/?", "out.txt"}, "", out, err);
    if (windows()) {
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out.substr(0, eol(USAGE_START).size()), eol(USAGE_START));
        EXPECT_EQ(err, "");
    } else {
        EXPECT_EQ(status, 1);
        EXPECT_EQ(err, "lossless: /?: nem nyitható meg olvasásra\n");
    }
    fs::remove_all(dir);
}

// screen: terminal output as text: a console under Wine draws with control sequences, which
// are dropped, but for cursor moves to the right, which stand for blanks
std::string screen(const std::string &got)
{
    std::string text;
    for (size_t i = 0; i < got.size(); i++) {
        if (got[i] != '\x1b' || i + 1 == got.size() || got[i + 1] != '[') {
            text += got[i];
            continue;
        }
        size_t end = got.find_first_of(
            "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", i + 2);
        if (end == std::string::npos)
            break;
        if (got[end] == 'C')
            text += std::string(std::max(1, std::atoi(got.c_str() + i + 2)), ' ');
        i = end;
    }
    return text;
}

// read_until: reads fd into got until its screen shows want, from character from on, or ms pass
// without a byte
bool read_until(int fd, std::string &got, const std::string &want, int ms = 1000, size_t from = 0)
{
    char buf[256];
    while (screen(got).find(want, from) == std::string::npos) {
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0)
            return false;
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        got.append(buf, static_cast<size_t>(n));
    }
    return true;
}

// Terminal: the program started on a pseudo-terminal; a program still running when the test
// is done with it (a failed one) is killed, so that it holds nothing open
struct Terminal {
    int master = -1, slave = -1;
    pid_t pid = -1;
    termios before;  // the terminal's modes before the start
    std::string got; // what the program has written on it so far
    ~Terminal()
    {
        if (pid > 0 && kill(pid, SIGKILL) == 0)
            waitpid(pid, nullptr, 0);
    }
};

// start_on_terminal: starts the program in dir with args (by default on in.txt and out.txt),
// its standard input on a new pseudo-terminal, and its standard output and error there too, or
// in files when output_to_file; false when no terminal can be had
bool start_on_terminal(Terminal &t, const fs::path &dir, bool output_to_file,
                       std::vector<std::string> args = {"in.txt", "out.txt"},
                       bool through_cmd = false)
{
    std::vector<std::string> words;
    std::istringstream cmd(setting("LOSSLESS_CMD", LOSSLESS_BIN));
    for (std::string w; cmd >> w;)
        words.push_back(w);
    // Started from a shell's window: cmd /c, the program named as Windows names it.
    if (through_cmd) {
        std::string exe = "Z:" + words.back();
        std::replace(exe.begin(), exe.end(), '/', '\\');
        words.back() = exe;
        words.insert(words.end() - 1, {"cmd", "/c"});
    }
    words.insert(words.end(), args.begin(), args.end());
    if (openpty(&t.master, &t.slave, nullptr, nullptr, nullptr) != 0)
        return false;
    if (windows()) {
        // Wine reads the keys raw; Enter must reach it as the CR that a terminal sends.
        termios keys;
        tcgetattr(t.slave, &keys);
        keys.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
        tcsetattr(t.slave, TCSANOW, &keys);
    }
    if (tcgetattr(t.slave, &t.before) != 0)
        return false;
    t.pid = fork();
    if (t.pid == 0) {
        setsid();
        ioctl(t.slave, TIOCSCTTY, 0);
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        int out = output_to_file ? open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0600) : t.slave;
        dup2(t.slave, 0);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<char *> argv;
        for (std::string &w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return true;
}

// finish: waits for the program to end, half a minute at most; its wait status, or -1 when it
// did not end (it is killed then)
int finish(Terminal &t)
{
    int status = 0;
    for (int i = 0; i < 300 && waitpid(t.pid, &status, WNOHANG) == 0; i++)
        usleep(100000);
    if (waitpid(t.pid, &status, WNOHANG) == 0)
        return -1; // the destructor kills it
    t.pid = -1;
    return status;
}

// terminal_dir: a fresh folder with the three-line example as in.txt
fs::path terminal_dir(const std::string &name)
{
    fs::path dir = fresh_dir("lossless-pause-" + name);
    spit(dir / "in.txt", OVERVIEW);
    return dir;
}

// close_terminal: closes both ends of the terminal
void close_terminal(Terminal &t)
{
    close(t.master);
    close(t.slave);
}

// expect_terminal_as_before: the terminal has its modes back and no input left to read
void expect_terminal_as_before(Terminal &t)
{
    termios after;
    ASSERT_EQ(tcgetattr(t.slave, &after), 0);
    EXPECT_EQ(after.c_lflag, t.before.c_lflag);
    EXPECT_EQ(after.c_cc[VMIN], t.before.c_cc[VMIN]);
    int left = -1;
    ASSERT_EQ(ioctl(t.slave, FIONREAD, &left), 0);
    EXPECT_EQ(left, 0) << "bytes of the key were left for the shell";
    close_terminal(t);
}

// start_pause_test: the program started on a terminal in a fresh folder for a test of how the
// pause treats the terminal's modes, which are Linux's; false when the test is to be skipped
bool start_pause_test(Terminal &t, fs::path &dir, const std::string &name, bool output_to_file)
{
    if (windows())
        return false; // a Windows console has no terminal modes to keep
    dir = terminal_dir(name);
    return start_on_terminal(t, dir, output_to_file);
}

// On a terminal the pause waits for one key, without Enter and without echoing it, takes a key
// of several bytes whole, and leaves the terminal as it found it.
TEST(Pause, WaitsForOneKeyOnATerminal)
{
    const std::pair<const char *, std::string> keys[] = {
        {"letter", "x"}, {"arrow", "\x1b[A"}, {"f5", "\x1b[15~"}};
    for (const auto &key : keys) {
        SCOPED_TRACE(key.first);
        fs::path dir;
        Terminal t;
        if (!start_pause_test(t, dir, key.first, false))
            GTEST_SKIP() << "no terminal here, or a Windows console";
        ASSERT_TRUE(read_until(t.master, t.got, "billentyűt . . .")) << t.got;
        usleep(200000);
        int status = 0;
        EXPECT_EQ(waitpid(t.pid, &status, WNOHANG), 0) << "the program did not wait";
        EXPECT_TRUE(fs::exists(dir / "out.txt")) << "the output is written before the pause";
        ASSERT_EQ(write(t.master, key.second.data(), key.second.size()),
                  static_cast<ssize_t>(key.second.size()));
        EXPECT_TRUE(read_until(t.master, t.got, ". . .\r\n")) << t.got;
        status = finish(t);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(t.got.substr(t.got.find("billentyűt . . .")), "billentyűt . . .\r\n")
            << "the key was echoed";
        expect_terminal_as_before(t);
        fs::remove_all(dir);
    }
}

// Ctrl-C while the pause waits ends the program, and the terminal gets its modes back.
TEST(Pause, CtrlCLeavesTheTerminalAsItWas)
{
    fs::path dir;
    Terminal t;
    if (!start_pause_test(t, dir, "ctrl-c", false))
        GTEST_SKIP() << "no terminal here, or a Windows console";
    ASSERT_TRUE(read_until(t.master, t.got, "billentyűt . . .")) << t.got;
    usleep(100000);
    ASSERT_EQ(write(t.master, "\x03", 1), 1);
    int status = finish(t);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    expect_terminal_as_before(t);
    fs::remove_all(dir);
}

// With its output going to a file, the pause does not wait, even on a terminal.
TEST(Pause, NoWaitWhenTheOutputIsNoTerminal)
{
    fs::path dir;
    Terminal t;
    if (!start_pause_test(t, dir, "to-a-file", true))
        GTEST_SKIP() << "no terminal here, or a Windows console";
    int status = 0;
    for (int i = 0; i < 50 && waitpid(t.pid, &status, WNOHANG) == 0; i++)
        usleep(100000);
    ASSERT_TRUE(WIFEXITED(status)) << "the program waited for a key";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(slurp(dir / ".stdout"), OVERVIEW_ECHO) << "a pause that does not wait says nothing";
    close_terminal(t);
    fs::remove_all(dir);
}

// type: sends keys to the program on the terminal
void type(Terminal &t, const std::string &keys)
{
    ASSERT_EQ(write(t.master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

const int SLOW = 20000; // the milliseconds to wait for the program's text: Wine starts slowly

// On a terminal (a console under Wine) a run ends with the verdict and the output's full name,
// then the pause waits for a key, with the same text on both systems.
TEST(Console, ResultAndPauseOnATerminal)
{
    fs::path dir = terminal_dir("result");
    Terminal t;
    if (!start_on_terminal(t, dir, false))
        GTEST_SKIP() << "no terminal to be had here";
    ASSERT_TRUE(read_until(t.master, t.got, "billentyűt . . .", SLOW)) << t.got;
    std::string text = screen(t.got);
    // A console under Wine draws its lines with cursor moves of its own: only the order counts.
    size_t at = text.find("Kimenet: ", text.find("Eredmény: veszteségmentes"));
    ASSERT_NE(text.find("Eredmény: veszteségmentes"), std::string::npos) << text;
    ASSERT_NE(at, std::string::npos) << text;
    at += 9;
    std::string shown = text.substr(at, text.find_first_of("\r\n", at) - at);
    if (windows()) {
        EXPECT_EQ(shown.substr(shown.size() - 8), "\\out.txt") << shown; // Z:\tmp\…\out.txt
    } else {
        EXPECT_EQ(shown, (dir / "out.txt").string());
    }
    usleep(300000);
    int status = 0;
    EXPECT_EQ(waitpid(t.pid, &status, WNOHANG), 0) << "the program did not wait";
    type(t, "x");
    status = finish(t);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << t.got;
    close_terminal(t);
    fs::remove_all(dir);
}

// A run whose input was warned of says so on the result line of a terminal, with the trace too,
// the warnings that the cap left out counted: they have scrolled away above. Into a file, the
// trace's own verdict line stays as it is.
TEST(Console, AWarnedRunSaysSoOnTheResultLine)
{
    // Twenty-five lines after the sections that look like dependencies: twenty warnings shown,
    // five only counted.
    std::string input = OVERVIEW + "\n";
    for (int i = 0; i < 25; i++)
        input += "A->C\n";
    for (bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "-t" : "plain");
        fs::path dir = terminal_dir("warned");
        spit(dir / "in.txt", input);
        std::vector<std::string> args = {"in.txt", "out.txt"};
        if (trace)
            args.insert(args.begin(), "-t");
        Terminal t;
        if (!start_on_terminal(t, dir, false, args))
            GTEST_SKIP() << "no terminal to be had here";
        ASSERT_TRUE(read_until(t.master, t.got, "billentyűt . . .", SLOW)) << t.got;
        // A console of Windows breaks a line at its 80th column: the lines are read joined.
        std::string text;
        for (char ch : screen(t.got))
            if (ch != '\r' && ch != '\n')
                text += ch;
        const std::string said = "Eredmény: veszteségmentes (25 figyelmeztetés a bemenetről, lásd "
                                 "fent: a bemenet valószínűleg hibás)";
        size_t at = text.find(said);
        EXPECT_NE(at, std::string::npos) << text;
        EXPECT_NE(text.find("Kimenet: ", at), std::string::npos) << text;
        type(t, "x");
        int status = finish(t);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << t.got;
        EXPECT_EQ(slurp(dir / "out.txt"), eol(input + "\n\n") + OK);
        close_terminal(t);
        std::string out, err;
        EXPECT_EQ(run_program(dir, args, "", out, err), 0);
        EXPECT_EQ(out.find("figyelmeztetés a bemenetről"), std::string::npos) << out;
        fs::remove_all(dir);
    }
}

// With its output in a file, a run on a terminal neither waits nor says that it would: the file
// holds the program's own text only, all in UTF-8, and no result lines.
// On Windows the window of a shell stays when the program ends: started from cmd, which shares
// its console, the program shows its result and does not wait.
TEST(Console, NoPauseOnAConsoleThatAShellShares)
{
    if (!windows())
        GTEST_SKIP() << "a console of Windows";
    fs::path dir = terminal_dir("shared");
    Terminal t;
    if (!start_on_terminal(t, dir, false, {"in.txt", "out.txt"}, true))
        GTEST_SKIP() << "no terminal to be had here";
    ASSERT_TRUE(read_until(t.master, t.got, "Kimenet: ", SLOW)) << t.got;
    int status = finish(t);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << t.got;
    EXPECT_EQ(screen(t.got).find("billentyűt"), std::string::npos) << t.got;
    close_terminal(t);
}

TEST(Console, OutputInAFileGetsNoPauseAndNoResult)
{
    fs::path dir = terminal_dir("output-in-a-file");
    Terminal t;
    if (!start_on_terminal(t, dir, true, {"-t", "in.txt", "out.txt"}))
        GTEST_SKIP() << "no terminal to be had here";
    int status = 0;
    for (int i = 0; i < SLOW / 100 && waitpid(t.pid, &status, WNOHANG) == 0; i++)
        usleep(100000);
    ASSERT_TRUE(WIFEXITED(status)) << "the program waited for a key";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(slurp(dir / ".stdout"), eol(OVERVIEW_ECHO + OVERVIEW_TRACE));
    close_terminal(t);
    fs::remove_all(dir);
}

// Typed on a terminal, a refused answer's whole line goes with it: the word after a first word
// that names a file it can't read (here the file that standard output writes) answers no prompt.
TEST(Console, ARefusedAnswersLineGoesWithIt)
{
    fs::path dir = terminal_dir("refused-line");
    Terminal t;
    if (!start_on_terminal(t, dir, true, {}))
        GTEST_SKIP() << "no terminal to be had here";
    // The answers a line each, once the program has had the time to read the one before.
    for (const char *line : {".stdout in.txt\r", "in.txt\r", "out.txt\r"}) {
        usleep(windows() ? 1500000 : 300000);
        type(t, line);
    }
    int status = 0;
    for (int i = 0; i < SLOW / 100 && waitpid(t.pid, &status, WNOHANG) == 0; i++)
        usleep(100000);
    ASSERT_TRUE(WIFEXITED(status)) << slurp(dir / ".stdout");
    EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(dir / ".stdout");
    std::string said = slurp(dir / ".stdout");
    EXPECT_NE(said.find("lossless: .stdout: ugyanaz a fájl, mint a szabványos kimenet"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("mint az input"), std::string::npos) << said;
    EXPECT_EQ(slurp(dir / "out.txt"), eol(OVERVIEW + "\n\n") + OK);
    close_terminal(t);
    fs::remove_all(dir);
}

// A name typed at a prompt that can't be used gets its message and the prompt again, as does an
// empty answer, until a usable name comes; the run then goes on as if it had come first.
TEST(Console, SecondChanceAtThePrompts)
{
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> answers; // prompt, then what is typed
        std::string message;                                      // what a wrong answer gets
        const char *output;
    };
    const Case cases[] = {
        {"wrong_input_then_right",
         {},
         {{"Input neve:", "nincs.txt\r"},
          {"Input neve:", "in.txt\r"},
          {"Output neve:", "out.txt\r"}},
         "nincs.txt: nem nyitható meg olvasásra",
         "out.txt"},
        {"empty_answer",
         {},
         {{"Input neve:", "\r"}, {"Input neve:", "in.txt out.txt\r"}},
         "",
         "out.txt"},
        {"missing_output_folder_then_good",
         {"in.txt"},
         {{"Output neve:", "nincs/ki.txt\r"}, {"Output neve:", "ki.txt\r"}},
         "nem nyitható meg írásra",
         "ki.txt"},
        {"output_is_the_input",
         {"in.txt"},
         {{"Output neve:", "in.txt\r"}, {"Output neve:", "ki.txt\r"}},
         "in.txt: ugyanaz a fájl, mint az input",
         "ki.txt"},
        // A name with a blank that names no file is refused whole, and its second word never
        // answers the output's prompt: feladat.txt and "2 feladat.txt" stand in the folder.
        {"a_wrong_name_with_a_blank",
         {},
         {{"Input neve:", "3 feladat.txt\r"},
          {"Input neve:", "in.txt\r"},
          {"Output neve:", "out.txt\r"}},
         "3 feladat.txt: nem nyitható meg olvasásra (talán: \"2 feladat.txt\"",
         "out.txt"},
        // ro.txt is made read-only before the run (on Windows its attribute).
        {"read_only_output_then_good",
         {"in.txt"},
         {{"Output neve:", "ro.txt\r"}, {"Output neve:", "ki.txt\r"}},
         "ro.txt: nem nyitható meg írásra",
         "ki.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = terminal_dir(c.name);
        spit(dir / "feladat.txt", "A,B\n\nA->B\n");
        spit(dir / "2 feladat.txt", "A,B\n\nA->B\n");
        spit(dir / "ro.txt", "old\n");
        fs::permissions(dir / "ro.txt", fs::perms(0444));
        Terminal t;
        if (!start_on_terminal(t, dir, false, c.args))
            GTEST_SKIP() << "no terminal to be had here";
        size_t seen = 0; // the screen up to the last prompt answered
        for (const auto &answer : c.answers) {
            // Each answer waits for a prompt of its own, after the one answered before.
            ASSERT_TRUE(read_until(t.master, t.got, answer.first, SLOW, seen)) << t.got;
            seen = screen(t.got).find(answer.first, seen) + answer.first.size();
            type(t, answer.second);
        }
        ASSERT_TRUE(read_until(t.master, t.got, "billentyűt . . .", SLOW)) << t.got;
        type(t, "x");
        int status = finish(t);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << t.got;
        EXPECT_NE(screen(t.got).find(c.message), std::string::npos) << t.got;
        EXPECT_EQ(slurp(dir / c.output), eol(OVERVIEW + "\n\n") + OK);
        EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");
        // in.txt, the two exercises, ro.txt and the output: nothing else was written.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5) << t.got;
        close_terminal(t);
        fs::remove_all(dir);
    }
}

// Names typed at the prompts of a console: accented, and quoted with a blank; with the trace,
// whose Hungarian letters the console shows as they are. A Windows build under Wine gets a
// console of its own on the terminal, and reads the typed names from it.
TEST(Prompts, NamesTypedOnAConsole)
{
    fs::path dir = terminal_dir("typed");
    spit(dir / fs::u8path(ACCENTED), OVERVIEW);
    Terminal t;
    if (!start_on_terminal(t, dir, false, {"-t"}))
        GTEST_SKIP() << "no terminal to be had here";
    const int slow = windows() ? 20000 : 2000; // Wine starts slowly
    ASSERT_TRUE(read_until(t.master, t.got, "Input neve:", slow)) << t.got;
    const std::string first = std::string(ACCENTED) + "\r";
    ASSERT_EQ(write(t.master, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    ASSERT_TRUE(read_until(t.master, t.got, "Output neve:", slow)) << t.got;
    const std::string second = "\"ki menet.txt\"\r";
    ASSERT_EQ(write(t.master, second.data(), second.size()), static_cast<ssize_t>(second.size()));
    EXPECT_TRUE(read_until(t.master, t.got, "Eredmény: veszteségmentes", slow)) << t.got;
    EXPECT_NE(screen(t.got).find("Kezdő tabló:"), std::string::npos) << t.got;
    ASSERT_TRUE(read_until(t.master, t.got, "billentyűt", slow)) << t.got;
    ASSERT_EQ(write(t.master, "x", 1), 1);
    int status = finish(t);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << t.got;
    EXPECT_EQ(slurp(dir / "ki menet.txt"), eol(OVERVIEW + "\n\n") + OK);
    close_terminal(t);
    fs::remove_all(dir);
}

// leftovers: the files of dir that the program made for itself and left behind
std::vector<std::string> leftovers(const fs::path &dir)
{
    std::vector<std::string> found;
    for (const auto &e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".lossless-") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

// Nothing of the student's is lost: files beside the run, named or not, by their bytes before and
// after it. A page never lands on the input or the output, by any name or link (on Windows in any
// letter case): .html goes on the name again until it names neither.
TEST(Files, ThePageNeverLandsOnTheInputOrTheOutput)
{
    const std::string PAGE = "<!DOCTYPE html>"; // a file that starts so is a page
    const std::string COPY = eol(OVERVIEW + "\n\n") + OK;
    struct Case {
        const char *what;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> before, after;
        std::pair<std::string, std::string> link = {}; // a hard link made, to a file of before
    };
    // Under Wine the files are on a Linux folder, seen as Windows sees it: X.HTML is x.html.
    const std::string big = windows() ? "x.html.html" : "x.html";
    const std::vector<Case> cases = {
        {"an exercise saved as .html, the output without an extension",
         {"--html", "x.html", "x"},
         {{"x.html", OVERVIEW}},
         {{"x.html", OVERVIEW}, {"x", COPY}, {"x.html.html", PAGE}}},
        {"the same, the output named by a path",
         {"--html", "x.html", "./x"},
         {{"x.html", OVERVIEW}},
         {{"x.html", OVERVIEW}, {"x", COPY}, {"x.html.html", PAGE}}},
        {"the output's own name, and the input after it",
         {"--html", "z.html.html", "z.html"},
         {{"z.html.html", OVERVIEW}},
         {{"z.html.html", OVERVIEW}, {"z.html", COPY}, {"z.html.html.html", PAGE}}},
        {"a page name hard-linked to the output",
         {"--html", "in.txt", "o"},
         {{"in.txt", OVERVIEW}, {"o", "old"}},
         {{"in.txt", OVERVIEW}, {"o", COPY}, {"o.html", "old"}, {"o.html.html", PAGE}},
         {"o.html", "o"}},
        {"the input, and a name hard-linked to it",
         {"--html", "x.html", "x"},
         {{"x.html", OVERVIEW}},
         {{"x.html", OVERVIEW}, {"x.html.html", OVERVIEW}, {"x", COPY}, {"x.html.html.html", PAGE}},
         {"x.html.html", "x.html"}},
        {"the input in capitals",
         {"--html", "X.HTML", "x"},
         {{"X.HTML", OVERVIEW}},
         {{"X.HTML", OVERVIEW}, {"x", COPY}, {big, PAGE}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-page-name");
        for (const auto &f : c.before)
            spit(dir / f.first, f.second);
        if (!c.link.first.empty())
            fs::create_hard_link(dir / c.link.second, dir / c.link.first);
        std::string out, err;
        EXPECT_EQ(run_program(dir, c.args, "", out, err), 0) << err;
        for (const auto &f : c.after) {
            SCOPED_TRACE(f.first);
            std::string got = slurp(dir / f.first);
            if (f.second == PAGE)
                EXPECT_EQ(got.substr(0, PAGE.size()), PAGE);
            else
                EXPECT_TRUE(got == f.second) << got.substr(0, 200);
        }
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
}

// notes: numbered lines of notes, at least bytes of them: a tail that takes the copy a while
std::string notes(size_t bytes)
{
    std::string tail;
    for (int i = 0; tail.size() < bytes; i++)
        tail += "line " + std::to_string(i) + " of notes\n";
    return tail;
}

// The output is replaced whole or not at all: a write cut by the limit of a file's size (the
// signal, or with the signal ignored the failed write), a kill in the middle of the copy, a full
// standard output, two runs at once, an allocation that fails. The old output stays byte for byte
// where the run doesn't finish it, and no file of the run's own is left where it lives to remove
// it.
TEST(Files, TheOutputIsReplacedWholeOrNotAtAll)
{
    if (windows())
        GTEST_SKIP() << "limits and signals of Linux";
    const std::string OLD = "the old output\n";
    const std::string tail = notes(4u << 20);
    const std::string input = OVERVIEW + "\n" + tail;
    struct Case {
        const char *what;
        std::vector<std::string> args;
        void (*set)();   // in the child, before the program starts
        const char *out; // its standard output
        int status;      // how it ends
        std::string err; // its standard error
        bool replaced;   // the output is the new one, else the old
    };
    static auto small_files = [] {
        rlimit r = {1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &r);
    };
    const std::vector<Case> cases = {
        {"a write past the size limit",
         {"in.txt", "out.txt"},
         [] { small_files(); },
         ".stdout",
         128 + SIGXFSZ,
         "",
         false},
        {"a write past the size limit, the signal ignored",
         {"in.txt", "out.txt"},
         [] {
             small_files();
             signal(SIGXFSZ, SIG_IGN);
         },
         ".stdout",
         1,
         "lossless: out.txt: írási hiba\n",
         false},
        {"a page past the size limit, the signal ignored: neither file replaced",
         {"--html", "small.txt", "out.txt"},
         [] {
             rlimit r = {17000, 17000};
             setrlimit(RLIMIT_FSIZE, &r);
             signal(SIGXFSZ, SIG_IGN);
         },
         ".stdout",
         1,
         "lossless: out.html: írási hiba\n",
         false},
        {"standard output full",
         {"-t", "in.txt", "out.txt"},
         nullptr,
         "/dev/full",
         1,
         "lossless: írási hiba a szabványos kimeneten\n",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-whole");
        spit(dir / "in.txt", input);
        spit(dir / "small.txt", OVERVIEW + "\n" + std::string(15000, 'x') + "\n");
        spit(dir / "out.txt", OLD);
        spit(dir / "out.html", "the old page\n");
        int status = ended(started(dir, c.args, c.out, c.set));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(slurp(dir / ".stderr"), c.err);
        std::string copy = c.replaced ? slurp(dir / (c.args[c.args.size() - 2])) : "";
        EXPECT_TRUE(slurp(dir / "out.txt") == (c.replaced ? copy + "\n\n" + OK : OLD));
        EXPECT_EQ(slurp(dir / "out.html"), "the old page\n");
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
    // Killed, or interrupted, in the middle of the copy, whenever that is: the old output, or the
    // new one whole; an interrupt leaves no file of the run's own.
    std::string big;
    while (big.size() < (48u << 20))
        big += tail;
    for (int sig : {SIGKILL, SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        fs::path dir = fresh_dir("lossless-killed");
        spit(dir / "in.txt", OVERVIEW + "\n" + big);
        spit(dir / "out.txt", OLD);
        pid_t pid = started(dir, {"in.txt", "out.txt"}, ".stdout");
        for (int i = 0; i < 5000 && leftovers(dir).empty(); i++)
            usleep(200);
        kill(pid, sig);
        ended(pid);
        std::string after = slurp(dir / "out.txt");
        EXPECT_TRUE(after == OLD || after == OVERVIEW + "\n" + big + "\n\n" + OK) << after.size();
        if (sig != SIGKILL) {
            EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        }
        fs::remove_all(dir);
    }
    // Two runs at once, of two inputs, into one output: one of the two whole outputs.
    {
        fs::path dir = fresh_dir("lossless-two-runs");
        const std::string other = "A,B\n\nA->B\n\n" + tail;
        spit(dir / "in.txt", input);
        spit(dir / "other.txt", other);
        for (int round = 0; round < 5; round++) {
            pid_t a = started(dir, {"in.txt", "out.txt"}, ".stdout");
            pid_t b = started(dir, {"other.txt", "out.txt"}, ".stdout2");
            EXPECT_EQ(ended(a), 0);
            EXPECT_EQ(ended(b), 0);
            std::string after = slurp(dir / "out.txt");
            EXPECT_TRUE(after == input + "\n\n" + OK || after == other + "\n\n" + OK)
                << after.size();
        }
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
}

// What can't be had: memory. A component name of 64 MB with little address space to hold it is
// refused in words, the old output as it was.
TEST(Files, OutOfMemoryIsSaidAndReplacesNothing)
{
#ifdef LOSSLESS_SANITIZED
    GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than is left here";
#endif
    if (windows())
        GTEST_SKIP() << "limits of Linux";
    fs::path dir = fresh_dir("lossless-memory");
    spit(dir / "in.txt", std::string(64u << 20, 'N') + ",B\nB,C\n\nB->C\n");
    spit(dir / "out.txt", "the old output\n");
    int status = ended(started(dir, {"in.txt", "out.txt"}, ".stdout", [] {
        rlimit r = {100u << 20, 100u << 20};
        setrlimit(RLIMIT_AS, &r);
    }));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: nincs elég memória\n");
    EXPECT_EQ(slurp(dir / "out.txt"), "the old output\n");
    fs::remove_all(dir);
    // From the very first allocation on, and at the page after the output was written: said in
    // words, the old output and the old page as they were and no new file left. Below the
    // limits where the program starts at all the system's loader refuses (127); the limits are
    // found, not assumed, as they differ by build.
    dir = fresh_dir("lossless-memory-anywhere");
    spit(dir / "small.txt", OVERVIEW);
    // A long name: the page costs several times the memory that the output does.
    spit(dir / "big.txt", std::string(4u << 20, 'N') + ",B\nB,C\n\nB->C\n");
    static rlim_t limit;
    auto run_at = [&](rlim_t at, const char *input, bool html) {
        limit = at;
        spit(dir / "out.txt", "old\n");
        spit(dir / "out.html", "old page\n");
        std::vector<std::string> args = {input, "out.txt"};
        if (html)
            args.insert(args.begin(), "--html");
        return ended(started(dir, args, ".stdout", [] {
            rlimit r = {limit, limit};
            setrlimit(RLIMIT_AS, &r);
        }));
    };
    // refused: the run at that limit ran out of memory, said so and replaced nothing; false
    // where it succeeded
    auto refused = [&](int status) {
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        if (status == 0)
            return false;
        EXPECT_EQ(status, 1);
        EXPECT_EQ(slurp(dir / ".stderr"), "lossless: nincs elég memória\n");
        EXPECT_EQ(slurp(dir / "out.txt"), "old\n");
        EXPECT_EQ(slurp(dir / "out.html"), "old page\n");
        return true;
    };
    // From the least limit at which the program starts: the first allocations.
    int refusals = 0;
    rlim_t at = 4u << 20;
    while (at < (64u << 20) && run_at(at, "small.txt", false) == 127)
        at += 16u << 10;
    for (int step = 0; step < 32; step++, at += 16u << 10) {
        SCOPED_TRACE(at);
        refusals += refused(run_at(at, "small.txt", true));
    }
    EXPECT_GT(refusals, 0);
    // least: the least limit (to 64 KB) at which the run of big.txt succeeds
    auto least = [&](bool html) {
        rlim_t low = 1u << 20, high = 1u << 30;
        while (high - low > (64u << 10)) {
            rlim_t mid = (low + high) / 2;
            (run_at(mid, "big.txt", html) == 0 ? high : low) = mid;
        }
        return high;
    };
    // Between them the output is written whole and the page runs out.
    rlim_t plain = least(false), paged = least(true);
    ASSERT_GT(paged, plain + (8u << 20));
    refusals = 0;
    for (at = plain; at < paged - (1u << 20); at += (paged - plain) / 16) {
        SCOPED_TRACE(at);
        refusals += refused(run_at(at, "big.txt", true));
    }
    EXPECT_GT(refusals, 8);
    fs::remove_all(dir);
}

// The output's permission bits are kept; a read-only output is refused, not replaced; one that is
// a symbolic link has its target replaced and stays a link; a device is written as it is.
TEST(Files, WhatTheOutputIsStaysSo)
{
    if (windows())
        GTEST_SKIP() << "modes and links of Linux";
    fs::path dir = fresh_dir("lossless-modes");
    spit(dir / "in.txt", OVERVIEW);
    const std::string COPY = OVERVIEW + "\n\n" + OK;
    std::string out, err;
    spit(dir / "kept.txt", "old\n");
    fs::permissions(dir / "kept.txt", fs::perms(0640));
    EXPECT_EQ(run_program(dir, {"in.txt", "kept.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(fs::status(dir / "kept.txt").permissions(), fs::perms(0640));
    EXPECT_EQ(slurp(dir / "kept.txt"), COPY);
    // A new output gets the bits a new file gets.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(run_program(dir, {"in.txt", "new.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(fs::status(dir / "new.txt").permissions(), fs::perms(0666 & ~mask));
    // Refused for every user, root too, who could write it.
    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", fs::perms(0444));
    EXPECT_EQ(run_program(dir, {"in.txt", "ro.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: ro.txt: nem nyitható meg írásra\n");
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");
    fs::create_directories(dir / "sub");
    spit(dir / "sub" / "target.txt", "old\n");
    fs::create_symlink("sub/target.txt", dir / "link.txt");
    EXPECT_EQ(run_program(dir, {"in.txt", "link.txt"}, "", out, err), 0) << err;
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(slurp(dir / "sub" / "target.txt"), COPY);
    EXPECT_EQ(run_program(dir, {"in.txt", "/dev/null"}, "", out, err), 0) << err;
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    EXPECT_EQ(leftovers(dir / "sub"), std::vector<std::string>{});
    fs::remove_all(dir);
}

// A file name is shown as names from the file are: its control characters written out, so that
// no name beside a mistyped one reaches the terminal as a control sequence.
TEST(Files, FileNamesAreShownSafely)
{
    if (windows())
        GTEST_SKIP() << "Windows takes no control character in a file name";
    fs::path dir = fresh_dir("lossless-names");
    spit(dir / "k\x1b", OVERVIEW);
    spit(dir / "in\x9b.txt", OVERVIEW);
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"ki", "out.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: ki: nem nyitható meg olvasásra (talán: \"k\\x1B\"?)\n");
    EXPECT_EQ(run_program(dir, {"in\x9b.tx", "out.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: in\\x9B.tx: nem nyitható meg olvasásra (talán: \"in\\x9B.txt\"?)\n");
    fs::remove_all(dir);
}

// As a user who may not read or write them (root reads and writes every file, so the run drops
// its privileges where it has them): an input that is there but can't be read is refused with the
// reason and without names beside it; a read-only output is refused and left as it was.
TEST(Files, WhatAUserMayNotReadOrWrite)
{
    if (windows())
        GTEST_SKIP() << "modes of Linux";
    fs::path dir = fresh_dir("lossless-as-another");
    fs::permissions(dir, fs::perms(0777));
    spit(dir / "in.txt", OVERVIEW);
    spit(dir / "locked.txt", OVERVIEW);
    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "locked.txt", fs::perms::none);
    fs::permissions(dir / "ro.txt", fs::perms(0444));
    auto as_nobody = [] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(125);
    };
    EXPECT_EQ(ended(started(dir, {"locked.txt", "out.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: locked.txt: nem nyitható meg olvasásra: nincs "
                                      "jogosultság\n");
    EXPECT_EQ(ended(started(dir, {"in.txt", "ro.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: ro.txt: nem nyitható meg írásra\n");
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    fs::remove_all(dir);
}

// The file that a name writes, whatever stands between: a link followed to its target whether
// that exists yet or not, and the link kept; the page's name judged by its link's target; a
// descriptor of the run's own written through, after what the run wrote there, and its input
// refused as the output; a chain of links that never ends refused. Each row compares the files
// before and after by their bytes, and finds no new file left behind.
TEST(Files, WhatANameWritesThroughLinksAndDescriptors)
{
    if (windows())
        GTEST_SKIP() << "links and descriptors of Linux";
    const std::string COPY = OVERVIEW + "\n\n" + OK;
    const std::string PAGE = "<!DOCTYPE html>";
    struct Case {
        const char *what;
        std::vector<std::string> args;
        void (*prepare)(const fs::path &dir);
        void (*set)(); // in the child, before the program starts
        int status;
        std::string err;
        std::vector<std::pair<std::string, std::string>> after; // a file and its bytes
        std::vector<std::string> links;                         // names still links
    };
    const std::vector<Case> cases = {
        {"a page name linked to the output, which doesn't exist yet",
         {"--html", "in.txt", "o.txt"},
         [](const fs::path &d) { fs::create_symlink("o.txt", d / "o.html"); },
         nullptr,
         0,
         "",
         {{"o.txt", COPY}, {"o.txt.html", PAGE}},
         {"o.html"}},
        {"a page name linked to the input",
         {"--html", "in.txt", "in"},
         [](const fs::path &d) { fs::create_symlink("in.txt", d / "in.html"); },
         nullptr,
         0,
         "",
         {{"in.txt", OVERVIEW}, {"in", COPY}, {"in.html.html", PAGE}},
         {"in.html"}},
        {"an output linked to a file not made yet",
         {"in.txt", "ki.txt"},
         [](const fs::path &d) {
             fs::create_directory(d / "res");
             fs::create_symlink("res/ki.txt", d / "ki.txt");
         },
         nullptr,
         0,
         "",
         {{"res/ki.txt", COPY}},
         {"ki.txt"}},
        {"a chain of links, the last one's target relative to its own folder",
         {"in.txt", "ki.txt"},
         [](const fs::path &d) {
             fs::create_directories(d / "a" / "b");
             fs::create_symlink("a/mid.txt", d / "ki.txt");
             fs::create_symlink("b/end.txt", d / "a" / "mid.txt");
         },
         nullptr,
         0,
         "",
         {{"a/b/end.txt", COPY}},
         {"ki.txt", "a/mid.txt"}},
        {"an output linked into a missing folder",
         {"in.txt", "ki.txt"},
         [](const fs::path &d) { fs::create_symlink("res/ki.txt", d / "ki.txt"); },
         nullptr,
         1,
         "lossless: ki.txt: nem nyitható meg írásra\n",
         {},
         {"ki.txt"}},
        {"a loop of links",
         {"in.txt", "l1"},
         [](const fs::path &d) {
             fs::create_symlink("l2", d / "l1");
             fs::create_symlink("l1", d / "l2");
         },
         nullptr,
         1,
         "lossless: l1: nem nyitható meg írásra\n",
         {},
         {"l1", "l2"}},
        // The test's own links in place of /dev/stdout and /dev/stdin, which are links of the
        // same kind: a build that gets them wrong replaces what stands in the test's folder, not
        // the system's.
        {"a link to /proc/self/fd/1, as /dev/stdout, appended to a log",
         {"in.txt", "stdout"},
         [](const fs::path &d) {
             spit(d / "log.txt", "old log\n");
             fs::create_symlink("/proc/self/fd/1", d / "stdout");
         },
         [] { dup2(open("log.txt", O_WRONLY | O_APPEND), 1); },
         0,
         "",
         {{"log.txt", "old log\n" + OVERVIEW_ECHO + COPY}},
         {}},
        {"/dev/fd/1 written over from where the run stands",
         {"in.txt", "/dev/fd/1"},
         [](const fs::path &d) { spit(d / "log.txt", "old log\n"); },
         [] {
             dup2(open("log.txt", O_WRONLY), 1);
             lseek(1, 4, SEEK_SET);
         },
         0,
         "",
         {{"log.txt", "old " + OVERVIEW_ECHO + COPY}},
         {}},
        {"/proc/self/fd/2", {"in.txt", "/proc/self/fd/2"}, nullptr, nullptr, 0, COPY, {}, {}},
        {"a link to /proc/self/fd/0, as /dev/stdin, that is the input",
         {"in.txt", "stdin"},
         [](const fs::path &d) { fs::create_symlink("/proc/self/fd/0", d / "stdin"); },
         [] { dup2(open("in.txt", O_RDONLY), 0); },
         1,
         "lossless: stdin: ugyanaz a fájl, mint az input\n",
         {{"in.txt", OVERVIEW}},
         {"stdin"}},
        {"a descriptor that the run was not given",
         {"in.txt", "/dev/fd/9"},
         nullptr,
         nullptr,
         1,
         "lossless: /dev/fd/9: nem nyitható meg írásra\n",
         {},
         {}},
        {"the input as standard output's file",
         {"in.txt", "out.txt"},
         nullptr,
         [] { dup2(open("in.txt", O_WRONLY | O_APPEND), 1); },
         1,
         "lossless: in.txt: ugyanaz a fájl, mint a szabványos kimenet\n",
         {{"in.txt", OVERVIEW}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-names-write");
        spit(dir / "in.txt", OVERVIEW);
        if (c.prepare)
            c.prepare(dir);
        int status = ended(started(dir, c.args, ".stdout", c.set));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(slurp(dir / ".stderr"), c.err);
        for (const auto &f : c.after) {
            SCOPED_TRACE(f.first);
            std::string got = slurp(dir / f.first);
            EXPECT_TRUE(f.second == PAGE ? got.compare(0, PAGE.size(), PAGE) == 0 : got == f.second)
                << got.substr(0, 200);
        }
        for (const std::string &link : c.links)
            EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".lossless-"), std::string::npos)
                << e.path();
        fs::remove_all(dir);
    }
}

// Descriptors 0, 1 and 2 closed by the caller, in each combination: the output file holds the
// copy and the verdict and nothing else (no warning, no echo), and a closed standard output is
// still a failed write.
TEST(Files, ClosedStandardDescriptorsTakeNoFile)
{
    if (windows())
        GTEST_SKIP() << "descriptors of Linux";
    // A warning for standard error, given as the copy reads the lines after the sections, while
    // the new output file is open (the first write to a closed standard error would silence the
    // rest).
    const std::string input = OVERVIEW + "\nA->C\n";
    for (int closed = 1; closed < 8; closed++) {
        SCOPED_TRACE(closed);
        fs::path dir = fresh_dir("lossless-closed");
        spit(dir / "in.txt", input);
        spit(dir / ".closed", std::to_string(closed));
        pid_t pid = started(dir, {"in.txt", "out.txt"}, ".stdout", [] {
            int mask = std::stoi(slurp(".closed"));
            for (int fd = 0; fd < 3; fd++)
                if (mask & (1 << fd))
                    close(fd);
        });
        int status = ended(pid);
        bool out_closed = (closed & 2) != 0, err_closed = (closed & 4) != 0;
        EXPECT_EQ(status, out_closed ? 1 : 0);
        EXPECT_EQ(slurp(dir / "out.txt"), input + "\n\n" + OK);
        std::string err = slurp(dir / ".stderr");
        bool said = err.find("lossless: írási hiba a szabványos kimeneten\n") != std::string::npos;
        EXPECT_EQ(said, out_closed && !err_closed) << err;
        EXPECT_EQ(err.empty(), err_closed) << err;
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
}

// Every signal that ends a run by default, caught: sent while the copy is under way, the old
// output stays (or the new one whole, where the run was done), the new file is removed, and the
// run ends as that signal ends it.
TEST(Files, EverySignalThatEndsTheRunRemovesItsNewFile)
{
    if (windows())
        GTEST_SKIP() << "signals of Linux";
    const std::string OLD = "the old output\n";
    const std::string tail = notes(48u << 20);
    fs::path dir = fresh_dir("lossless-signals");
    spit(dir / "in.txt", OVERVIEW + "\n" + tail);
    const std::string NEW = OVERVIEW + "\n" + tail + "\n\n" + OK;
    const int signals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,   SIGTRAP,      SIGABRT,
                           SIGBUS,  SIGFPE,  SIGSEGV, SIGPIPE,  SIGALRM,      SIGTERM,
                           SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,  SIGVTALRM,    SIGPROF,
                           SIGIO,   SIGPWR,  SIGSYS,  SIGRTMIN, SIGRTMIN + 1, SIGRTMAX};
    for (int sig : signals) {
        SCOPED_TRACE(strsignal(sig));
        spit(dir / "out.txt", OLD);
        // Whatever the test's own caller ignores, the run starts with every action the default.
        pid_t pid = started(dir, {"in.txt", "out.txt"}, ".stdout", [] {
            for (int s = 1; s < NSIG; s++)
                signal(s, SIG_DFL);
        });
        for (int i = 0; i < 5000 && leftovers(dir).empty(); i++)
            usleep(200);
        kill(pid, sig);
        int status = ended(pid);
        std::string after = slurp(dir / "out.txt");
        EXPECT_TRUE(after == OLD || after == NEW) << after.size();
        // A sanitized build reports the faults that its sanitizer watches, and exits with 1: the
        // action that was there before the run's own.
        bool reported = false;
#ifdef LOSSLESS_SANITIZED
        reported = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE;
#endif
        if (after == OLD) {
            EXPECT_EQ(status, reported ? 1 : 128 + sig);
        }
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    }
    fs::remove_all(dir);
}

// As root, who may write every file: a file with no write bit for anyone is refused all the same;
// a replaced file keeps its owner, its group and its mode, set-id bits too; a link in a folder
// that everyone may write (sticky, as /tmp) is followed only where the kernel would follow it,
// every link of a chain; as another user, a folder that takes no file and a file that the sticky
// bit keeps are refused before anything is written.
TEST(Files, WhatRootAndSharedFoldersMayNotDo)
{
    if (windows())
        GTEST_SKIP() << "users and modes of Linux";
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to make files of other users (CI runs as root)";
    const std::string COPY = OVERVIEW + "\n\n" + OK;
    const uid_t NOBODY = 65534;
    fs::path dir = fresh_dir("lossless-root");
    fs::permissions(dir, fs::perms(0777));
    spit(dir / "in.txt", OVERVIEW);
    fs::permissions(dir / "in.txt", fs::perms(0644));
    std::string out, err;

    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", fs::perms(0444));
    EXPECT_EQ(run_program(dir, {"in.txt", "ro.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: ro.txt: nem nyitható meg írásra\n");
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");

    spit(dir / "theirs.txt", "old\n");
    ASSERT_EQ(chown((dir / "theirs.txt").c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chmod((dir / "theirs.txt").c_str(), 04750), 0);
    EXPECT_EQ(run_program(dir, {"in.txt", "theirs.txt"}, "", out, err), 0) << err;
    struct stat st;
    ASSERT_EQ(stat((dir / "theirs.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_EQ(st.st_gid, NOBODY);
    EXPECT_EQ(st.st_mode & 07777, 04750u);
    EXPECT_EQ(slurp(dir / "theirs.txt"), COPY);

    // A shared folder of the test's own, and links in it that another user planted.
    fs::path shared = dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    spit(dir / "secret", "secret\n");
    auto planted = [&](const char *link, const char *to, uid_t owner) {
        fs::create_symlink(to, shared / link);
        ASSERT_EQ(lchown((shared / link).c_str(), owner, owner), 0);
    };
    planted("ki.txt", "../secret", NOBODY);
    planted("chain.txt", "mid.txt", 0);
    planted("mid.txt", "../secret", NOBODY);
    planted("own.txt", "../mine.txt", 0);
    const char *OTHERS =
        ": nem nyitható meg írásra (más felhasználó hivatkozása egy közös mappában)\n";
    EXPECT_EQ(run_program(dir, {"in.txt", "shared/ki.txt"}, "", out, err), 1);
    EXPECT_EQ(err, std::string("lossless: shared/ki.txt") + OTHERS);
    EXPECT_EQ(run_program(dir, {"in.txt", "shared/chain.txt"}, "", out, err), 1);
    EXPECT_EQ(err, std::string("lossless: shared/chain.txt") + OTHERS);
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "page"}, "", out, err), 0) << err;
    fs::create_symlink("shared/ki.txt", dir / "outer.html");
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "outer.txt"}, "", out, err), 1);
    EXPECT_EQ(err, std::string("lossless: outer.html") + OTHERS);
    EXPECT_EQ(slurp(dir / "secret"), "secret\n");
    EXPECT_FALSE(fs::exists(dir / "outer.txt"));
    EXPECT_EQ(run_program(dir, {"in.txt", "shared/own.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / "mine.txt"), COPY);
    EXPECT_TRUE(fs::is_symlink(shared / "own.txt"));
    // A sticky folder that not everyone may write is no shared one: its links are followed.
    fs::path group = dir / "group";
    fs::create_directory(group);
    fs::permissions(group, fs::perms(01775));
    fs::create_symlink("../grouped.txt", group / "ki.txt");
    ASSERT_EQ(lchown((group / "ki.txt").c_str(), NOBODY, NOBODY), 0);
    EXPECT_EQ(run_program(dir, {"in.txt", "group/ki.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / "grouped.txt"), COPY);

    // As another user: the folder's bits, and a file of root's in the sticky folder.
    auto as_nobody = [] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(125);
    };
    fs::create_directory(dir / "closed");
    fs::permissions(dir / "closed", fs::perms(0555));
    spit(shared / "roots.txt", "old\n");
    fs::permissions(shared / "roots.txt", fs::perms(0666));
    EXPECT_EQ(ended(started(dir, {"in.txt", "closed/ki.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: closed/ki.txt: nem írható a mappa: closed\n");
    EXPECT_EQ(ended(started(dir, {"in.txt", "shared/roots.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"),
              "lossless: shared/roots.txt: nem cserélhető le (a mappa más felhasználóé)\n");
    EXPECT_EQ(slurp(shared / "roots.txt"), "old\n");
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".lossless-"), std::string::npos) << e.path();
    fs::remove_all(dir);
}

// The devices that Windows knows by a name in every folder (NUL, with any extension and in any
// letter case) are written as they are, as /dev/null is on Linux: no file of that name is made,
// and no new file is left; a file with the read-only attribute is refused and left as it was.
TEST(Files, DevicesByNameAndReadOnlyFilesOnWindows)
{
    if (!windows())
        GTEST_SKIP() << "the devices and attributes of Windows";
    fs::path dir = fresh_dir("lossless-devices");
    spit(dir / "in.txt", OVERVIEW);
    std::string out, err;
    for (const char *device : {"NUL", "nul.txt", "Nul"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(run_program(dir, {"in.txt", device}, "", out, err), 0) << err;
        EXPECT_FALSE(fs::exists(dir / device));
    }
    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", fs::perms(0444)); // the attribute, as Wine shows it
    EXPECT_EQ(run_program(dir, {"in.txt", "ro.txt"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: ro.txt: nem nyitható meg írásra\n"));
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    fs::remove_all(dir);
}

// The longest names a folder takes: a name of 255 bytes is written and replaced (its new file
// named for the program alone), one of 256 can't be made.
TEST(Files, TheLongestNames)
{
    fs::path dir = fresh_dir("lossless-long-names");
    spit(dir / "in.txt", OVERVIEW);
    const std::string longest = std::string(251, 'k') + ".txt";
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"in.txt", longest}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / longest), eol(OVERVIEW + "\n\n") + OK);
    spit(dir / longest, "old\n");
    EXPECT_EQ(run_program(dir, {"in.txt", longest}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / longest), eol(OVERVIEW + "\n\n") + OK);
    const std::string past = std::string(256, 'k');
    EXPECT_EQ(run_program(dir, {"in.txt", past}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: " + past + ": nem nyitható meg írásra\n"));
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    fs::remove_all(dir);
}

// The page shows the two sections whole and at most 200 lines after them; the rest are counted.
TEST(Pages, ALongTailIsCountedNotShown)
{
    fs::path dir = fresh_dir("lossless-page-tail");
    std::string tail;
    for (int i = 1; i <= 250; i++)
        tail += "note " + std::to_string(i) + "\n";
    spit(dir / "in.txt", OVERVIEW + "\n" + tail + "no line end");
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    std::string page = slurp(dir / "out.html");
    EXPECT_NE(page.find(eol("note 200\n")), std::string::npos);
    EXPECT_EQ(page.find(eol("note 201\n")), std::string::npos);
    EXPECT_NE(page.find(eol("… (további 51 sor a fájlban)\n")), std::string::npos);
    // One line of 1 MB, of two-byte letters: cut within 64 KB, between two letters, then the
    // lines after it counted.
    std::string letters;
    for (int i = 0; i < (1 << 19); i++)
        letters += "é";
    spit(dir / "in.txt", OVERVIEW + "\nshort\n" + letters + "\nnext\nlast");
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    page = slurp(dir / "out.html");
    size_t from = page.find(eol("short\n")) + eol("short\n").size();
    size_t to = page.find(eol("…\n… (további 2 sor a fájlban)\n"), from);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(page.substr(from, to - from), letters.substr(0, (65536 - 5) / 2 * 2));
    EXPECT_EQ(page.find("next"), std::string::npos);
    // A CR just past the cut is no CR LF: the line is still cut.
    spit(dir / "in.txt", OVERVIEW + "\nshort\n" + std::string(65531, 'x') + "\ryyy\n");
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "out.txt"}, "", out, err), 0) << err;
    EXPECT_NE(slurp(dir / "out.html").find(std::string(65531, 'x') + eol("…\n")),
              std::string::npos);
    fs::remove_all(dir);
}

// Names with blanks typed without quotes at the prompts of a console: an input whose whole line
// names a file is that file, not its first word; an output name with a blank gets the prompt
// again with how to write it, and never a file named by its first word.
TEST(Prompts, NamesWithBlanksTypedOnAConsole)
{
    fs::path dir = terminal_dir("blanks");
    const std::string input = "Új feladat ő.txt", output = "az én kimenetem.txt";
    spit(dir / fs::u8path(input), OVERVIEW);
    Terminal t;
    if (!start_on_terminal(t, dir, false, {}))
        GTEST_SKIP() << "no terminal to be had here";
    const int slow = windows() ? 20000 : 2000; // Wine starts slowly
    auto type = [&](const std::string &text) {
        ASSERT_EQ(write(t.master, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    ASSERT_TRUE(read_until(t.master, t.got, "Input neve:", slow)) << t.got;
    type(input + "\r");
    ASSERT_TRUE(read_until(t.master, t.got, "Output neve:", slow)) << t.got;
    size_t asked = screen(t.got).size();
    type(output + "\r");
    EXPECT_TRUE(read_until(
        t.master, t.got,
        "lossless: a név szóközt tartalmaz: írja idézőjelek közé (\"" + output + "\")", slow))
        << t.got;
    ASSERT_TRUE(read_until(t.master, t.got, "Output neve:", slow, asked)) << t.got;
    type("\"" + output + "\"\r");
    EXPECT_TRUE(read_until(t.master, t.got, "Eredmény: veszteségmentes", slow)) << t.got;
    ASSERT_TRUE(read_until(t.master, t.got, "billentyűt", slow)) << t.got;
    type("x");
    int status = finish(t);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << t.got;
    EXPECT_EQ(slurp(dir / fs::u8path(output)), eol(OVERVIEW + "\n\n") + OK);
    EXPECT_FALSE(fs::exists(dir / "az"));
    EXPECT_FALSE(fs::exists(dir / "Új"));
    close_terminal(t);
    fs::remove_all(dir);
}

// An exercise of a sheet as its file gives it: attributes 0, 1, … (A, B, …), its components and
// dependencies as sets of them.
struct Drawn {
    int attrs = 0;
    std::vector<unsigned> comps;
    std::vector<std::pair<unsigned, unsigned>> deps;
    std::string last; // its last line
};

// letters_set: the set of the letters of a list like "A,C"
unsigned letters_set(const std::string &list)
{
    unsigned s = 0;
    for (char ch : list)
        if (ch >= 'A' && ch <= 'Z')
            s |= 1u << (ch - 'A');
    return s;
}

// drawn_of: the exercise in the text of its file
Drawn drawn_of(const std::string &text)
{
    Drawn d;
    std::vector<std::string> ls = lines_of(text);
    size_t i = 0;
    for (; i < ls.size() && !ls[i].empty(); i++)
        d.comps.push_back(letters_set(ls[i]));
    for (i++; i < ls.size() && !ls[i].empty(); i++) {
        size_t arrow = ls[i].find("->");
        d.deps.push_back({letters_set(ls[i].substr(0, arrow)), letters_set(ls[i].substr(arrow))});
    }
    d.last = i + 1 < ls.size() ? ls[i + 1] : "";
    for (unsigned c : d.comps)
        while (c >> d.attrs)
            d.attrs++;
    return d;
}

// same_form: the exercise renamed by to, written alike for every order of its lines
std::vector<unsigned> same_form(const Drawn &d, const std::vector<int> &to)
{
    auto renamed = [&](unsigned s) {
        unsigned out = 0;
        for (int a = 0; a < d.attrs; a++)
            if (s >> a & 1)
                out |= 1u << to[static_cast<size_t>(a)];
        return out;
    };
    std::vector<unsigned> comps, deps;
    for (unsigned c : d.comps)
        comps.push_back(renamed(c));
    for (const auto &[x, y] : d.deps)
        deps.push_back(renamed(x) << 16 | renamed(y));
    std::sort(comps.begin(), comps.end());
    std::sort(deps.begin(), deps.end());
    comps.push_back(0);
    comps.insert(comps.end(), deps.begin(), deps.end());
    return comps;
}

// permuted: the least form of d over every order of each block after the first k, the blocks
// before k taken in the order of to's places so far
void permuted(const Drawn &d, std::vector<std::vector<int>> &blocks, size_t k, std::vector<int> &to,
              int next, std::vector<unsigned> &least)
{
    if (k == blocks.size()) {
        std::vector<unsigned> f = same_form(d, to);
        if (least.empty() || f < least)
            least = f;
        return;
    }
    std::vector<int> &b = blocks[k];
    std::sort(b.begin(), b.end());
    do {
        for (size_t i = 0; i < b.size(); i++)
            to[static_cast<size_t>(b[i])] = next + static_cast<int>(i);
        permuted(d, blocks, k + 1, to, next + static_cast<int>(b.size()), least);
    } while (std::next_permutation(b.begin(), b.end()));
}

// least_form: the least of the exercise's forms over the renamings that keep each attribute
// among those of its counts (the components, left and right sides it stands in): no other
// renaming can make two exercises alike
std::vector<unsigned> least_form(const Drawn &d)
{
    std::vector<std::pair<std::vector<int>, int>> kinds;
    for (int a = 0; a < d.attrs; a++) {
        int in = 0, left = 0, right = 0;
        for (unsigned c : d.comps)
            in += c >> a & 1;
        for (const auto &[x, y] : d.deps) {
            left += x >> a & 1;
            right += y >> a & 1;
        }
        kinds.push_back({{in, left, right}, a});
    }
    std::sort(kinds.begin(), kinds.end());
    std::vector<std::vector<int>> blocks;
    for (size_t i = 0; i < kinds.size(); i++) {
        if (i == 0 || kinds[i].first != kinds[i - 1].first)
            blocks.emplace_back();
        blocks.back().push_back(kinds[i].second);
    }
    std::vector<int> to(static_cast<size_t>(d.attrs));
    std::vector<unsigned> least;
    permuted(d, blocks, 0, to, 0, least);
    return least;
}

// unwrapped: the trace's lines with each line's continuations joined to it
std::vector<std::string> unwrapped(const std::string &trace)
{
    std::vector<std::string> out;
    for (const std::string &l : lines_of(trace)) {
        if (l.rfind("    ", 0) == 0 && !out.empty() && !out.back().empty())
            out.back() += " " + l.substr(4);
        else
            out.push_back(l);
    }
    return out;
}

// markup_of: text as the pages write it
std::string markup_of(const std::string &text)
{
    std::string s;
    for (char ch : text)
        s += ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : std::string(1, ch);
    return s;
}

// A sheet on many seeds and every size: the files, each exercise by the rules of its size (every
// attribute in a component, none within another, one or two attributes on each side of a
// dependency, none trivial or repeated, the letters in the order the lines name them), as near
// half of them lossless as their number allows, a third at least losing a dependency, each kind
// of form somewhere, every answer whole, no two alike by any renaming and order; the answers as
// -t gives them for the exercise's file.
TEST(Sheet, EveryRuleOnManySeeds)
{
    struct Size {
        const char *name;
        int attrs[2], comps[2], deps[2];
    };
    const Size sizes[] = {{"kicsi", {4, 5}, {2, 3}, {3, 4}},
                          {"kozepes", {5, 7}, {3, 4}, {4, 6}},
                          {"nagy", {8, 10}, {3, 5}, {6, 9}}};
    for (const Size &s : sizes) {
        for (int seed : {1, 2, 3}) {
            // Of small exercises, 99 meet the same ones by other names again and again.
            int n = seed > 1 ? 4 + seed : s.attrs[0] == 4 ? 99 : 30;
            SCOPED_TRACE(std::string(s.name) + ", seed " + std::to_string(seed));
            fs::path dir = fresh_dir("lossless-sheet");
            std::string out, err;
            ASSERT_EQ(run_program(dir,
                                  {"--feladatsor", std::to_string(n), "lap", "--meret", s.name,
                                   "--mag", std::to_string(seed)},
                                  "", out, err),
                      0)
                << err;
            EXPECT_EQ(err, "");
            std::string two = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
            std::string at = windows() ? "lap\\" : "lap/";
            EXPECT_EQ(out, eol("Feladatok: " + at + "feladat-01.txt … " + at + "feladat-" + two +
                               ".txt\nFeladatlap: " + at + "feladatlap.html\nMegoldások: " + at +
                               "megoldasok.html\nÖsszesítő: " + at +
                               "osszesito.csv\nMag: " + std::to_string(seed) + "\n"));
            std::vector<std::string> files;
            for (const fs::directory_entry &e : fs::directory_iterator(dir / "lap"))
                files.push_back(e.path().filename().string());
            EXPECT_EQ(files.size(), static_cast<size_t>(n) + 3);
            std::string key = slurp(dir / "lap" / "megoldasok.html");
            EXPECT_EQ(key.find("nem vizsgálható"), std::string::npos);
            std::vector<std::vector<unsigned>> forms;
            for (int k = 1; k <= n; k++) {
                std::string name =
                    std::string("feladat-") + (k < 10 ? "0" : "") + std::to_string(k) + ".txt";
                SCOPED_TRACE(name);
                std::string text = slurp(dir / "lap" / name);
                Drawn d = drawn_of(text);
                EXPECT_EQ(d.last, "Feladatsor " + std::to_string(seed) + ", " + std::to_string(k) +
                                      ". feladat");
                EXPECT_GE(d.attrs, s.attrs[0]);
                EXPECT_LE(d.attrs, s.attrs[1]);
                EXPECT_GE(d.comps.size(), static_cast<size_t>(s.comps[0]));
                EXPECT_LE(d.comps.size(), static_cast<size_t>(s.comps[1]));
                EXPECT_GE(d.deps.size(), static_cast<size_t>(s.deps[0]));
                EXPECT_LE(d.deps.size(), static_cast<size_t>(s.deps[1]));
                unsigned seen = 0;
                for (unsigned c : d.comps) {
                    // The letters each line adds come next in the alphabet.
                    unsigned added = c & ~seen;
                    EXPECT_EQ(added, ((1u << __builtin_popcount(added)) - 1)
                                         << __builtin_popcount(seen));
                    seen |= c;
                }
                EXPECT_EQ(seen, (1u << d.attrs) - 1);
                for (size_t i = 0; i < d.comps.size(); i++)
                    for (size_t j = 0; j < d.comps.size(); j++)
                        EXPECT_TRUE(i == j || (d.comps[i] & ~d.comps[j]) != 0)
                            << "a component within another";
                for (size_t i = 0; i < d.deps.size(); i++) {
                    const auto &[x, y] = d.deps[i];
                    EXPECT_GE(__builtin_popcount(x), 1);
                    EXPECT_LE(__builtin_popcount(x), 2);
                    EXPECT_GE(__builtin_popcount(y), 1);
                    EXPECT_LE(__builtin_popcount(y), 2);
                    EXPECT_EQ(x & y, 0u) << "a trivial dependency";
                    for (size_t j = 0; j < i; j++)
                        EXPECT_FALSE(d.deps[j].first == x &&
                                     ((y & ~d.deps[j].second) == 0 || (d.deps[j].second & ~y) == 0))
                            << "a dependency repeated";
                }
                forms.push_back(least_form(d));
                // The answers agree with -t on the exercise's file: its exam lines, which are the
                // key's, the synthesis given on the key where the trace leaves it out.
                if (k <= 3) {
                    std::string trace, terr;
                    ASSERT_EQ(run_program(dir / "lap", {"-t", name, "../ki.txt"}, "", trace, terr),
                              0);
                    std::vector<std::string> ls = unwrapped(trace);
                    size_t from = std::find_if(ls.begin(), ls.end(),
                                               [](const std::string &l) {
                                                   return l.rfind("Kulcs", 0) == 0;
                                               }) -
                                  ls.begin();
                    ASSERT_LT(from, ls.size());
                    for (size_t i = from; i < ls.size() && ls[i].rfind("BCNF-eredmény", 0) != 0;
                         i++)
                        EXPECT_NE(key.find(markup_of(ls[i])), std::string::npos) << ls[i];
                }
            }
            // Distinct, by every renaming that could make two alike.
            for (size_t i = 0; i < forms.size(); i++)
                for (size_t j = 0; j < i; j++)
                    EXPECT_NE(forms[i], forms[j]) << i + 1 << " and " << j + 1;
            // The balance, by the table of the files and the forms on the key.
            std::vector<std::vector<std::string>> rows =
                csv_rows(slurp(dir / "lap" / "osszesito.csv").substr(3));
            ASSERT_EQ(rows.size(), static_cast<size_t>(n) + 1);
            int lossless = 0, lost = 0;
            for (size_t r = 1; r < rows.size(); r++) {
                EXPECT_EQ(rows[r][0], std::string("feladat-") + (r < 10 ? "0" : "") +
                                          std::to_string(r) + ".txt");
                lossless += rows[r][1] == "igen";
                lost += rows[r][2] == "nem";
            }
            EXPECT_TRUE(lossless == n / 2 || lossless == (n + 1) / 2) << lossless;
            EXPECT_GE(lost * 3, n);
            EXPECT_NE(key.find("<td class=\"nf\">BCNF</td>"), std::string::npos);
            EXPECT_NE(key.find("<td class=\"nf\">3NF</td>"), std::string::npos);
            EXPECT_TRUE(key.find("<td class=\"nf\">2NF</td>") != std::string::npos ||
                        key.find("<td class=\"nf\">1NF</td>") != std::string::npos);
            // The pages name the exercises by their files, never by the folder.
            EXPECT_EQ(key.find(dir.string()), std::string::npos);
            EXPECT_EQ(key.find("lap/"), std::string::npos);
            fs::remove_all(dir);
        }
    }
}

// fnv: the FNV-1a hash of bytes, its line ends as Linux writes them
uint64_t fnv(const std::string &bytes)
{
    uint64_t h = 0xcbf29ce484222325u;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3u;
    }
    return h;
}

// The same count, size and seed make the same files, byte for byte on one system and but for
// the line ends on the other: the generator and its ranges are the program's own. The files of
// one seed are kept here as they came out.
TEST(Sheet, OneSeedOneSheetOnEverySystem)
{
    const std::vector<std::pair<std::string, uint64_t>> golden = {
        {"feladat-01.txt", 0x18b6e949199db6f9u},  {"feladat-02.txt", 0x7e10cdb5b3a57034u},
        {"feladat-03.txt", 0x8d68671c4254b2a9u},  {"feladat-04.txt", 0xa24303aee9ac2e88u},
        {"feladatlap.html", 0x8dfd46c97b7a05aeu}, {"megoldasok.html", 0xc8c9ade91d12cc4bu},
        {"osszesito.csv", 0xc9dcbf4b1d3eec5du},
    };
    fs::path dir = fresh_dir("lossless-sheet-seed");
    std::string out, err;
    for (const char *folder : {"a", "b"})
        ASSERT_EQ(run_program(dir,
                              {"--mag", "2027", "--feladatsor", "4", folder, "--meret", "kicsi"},
                              "", out, err),
                  0)
            << err;
    std::vector<std::pair<std::string, uint64_t>> got;
    for (const auto &[name, sum] : golden) {
        std::string a = slurp(dir / "a" / name);
        EXPECT_EQ(a, slurp(dir / "b" / name)) << name;
        EXPECT_EQ(a.find("\r\n") != std::string::npos, windows()) << name;
        got.push_back({name, fnv(a)});
    }
    EXPECT_EQ(got, golden);
    EXPECT_EQ(
        slurp(dir / "a" / "feladat-01.txt"),
        eol("A,B\nA,C\nB,C,D\n\nA,D->C\nA->C\nC,D->A\nD->B\n\nFeladatsor 2027, 1. feladat\n"));
    // Without a seed, one is taken and said, and makes the same sheet again.
    ASSERT_EQ(run_program(dir, {"--feladatsor", "2", "c"}, "", out, err), 0);
    std::string seed = out.substr(out.rfind("Mag: ") + 5);
    seed = seed.substr(0, seed.find_first_of("\r\n"));
    ASSERT_EQ(run_program(dir, {"--feladatsor", "2", "d", "--mag", seed}, "", out, err), 0);
    for (const char *name : {"feladat-01.txt", "feladat-02.txt", "megoldasok.html"})
        EXPECT_EQ(slurp(dir / "c" / name), slurp(dir / "d" / name)) << name;
    fs::remove_all(dir);
}

// What can't make a sheet is refused before anything is written: a count out of its range, a
// size or a seed that is none, the options that can't go with it, a folder that holds anything
// or can't be made. Nothing is left of a refused run.
TEST(Sheet, RefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::string err;
        void (*prepare)(const fs::path &dir) = nullptr;
    };
    const std::vector<Case> cases = {
        {"none", {"--feladatsor", "0", "lap"}, "a feladatok száma 1 és 99 között lehet: 0"},
        {"too many", {"--feladatsor", "100", "lap"}, "a feladatok száma 1 és 99 között lehet: 100"},
        {"no number",
         {"--feladatsor", "tíz", "lap"},
         "a feladatok száma 1 és 99 között lehet: tíz"},
        {"no count",
         {"--feladatsor"},
         "a --feladatsor után hiányzik az értéke (lásd: lossless --help)"},
        {"unknown size",
         {"--feladatsor", "3", "lap", "--meret", "óriási"},
         "ismeretlen méret: óriási (kicsi, kozepes vagy nagy)"},
        {"seed no number",
         {"--feladatsor", "3", "lap", "--mag", "12a"},
         "a mag nem szám: 12a (legfeljebb 18 számjegy)"},
        {"size alone",
         {"--meret", "kicsi", "in.txt"},
         "a --meret és a --mag csak a --feladatsor mellé adható meg"},
        {"with the trace",
         {"-t", "--feladatsor", "3", "lap"},
         "a --feladatsor mellé nem adható -t, --html vagy --osszesito"},
        {"with the summary",
         {"--feladatsor", "3", "lap", "--osszesito"},
         "a --feladatsor mellé nem adható -t, --html vagy --osszesito"},
        {"no folder", {"--feladatsor", "3"}, "nincs megadva a feladatsor mappája"},
        {"two folders",
         {"--feladatsor", "3", "lap", "más"},
         "a --feladatsor mellé egy mappa adható meg, nem több"},
        {"not empty",
         {"--feladatsor", "3", "lap"},
         "lap: a mappa nem üres",
         [](const fs::path &dir) {
             fs::create_directory(dir / "lap");
             spit(dir / "lap" / "feladat-01.txt", "a teacher's own\n");
         }},
        {"a file",
         {"--feladatsor", "3", "lap"},
         "lap: nem mappa",
         [](const fs::path &dir) { spit(dir / "lap", "a file\n"); }},
        {"nowhere to make it",
         {"--feladatsor", "3", "nincs/lap"},
         "nincs/lap: a mappa nem hozható létre"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = fresh_dir("lossless-sheet-refused");
        if (c.prepare)
            c.prepare(dir);
        std::vector<std::string> before;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
            before.push_back(e.path().string() + "=" +
                             (e.is_regular_file() ? slurp(e.path()) : ""));
        std::string out, err;
        EXPECT_EQ(run_program(dir, c.args, "", out, err), 1);
        EXPECT_EQ(err, eol("lossless: " + c.err + "\n"));
        EXPECT_EQ(out, "");
        std::vector<std::string> after;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
            if (e.path().filename().string()[0] != '.')
                after.push_back(e.path().string() + "=" +
                                (e.is_regular_file() ? slurp(e.path()) : ""));
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        fs::remove_all(dir);
    }
    // The size as it is spoken, with its accent, and an empty folder made ready.
    fs::path dir = fresh_dir("lossless-sheet-accepted");
    fs::create_directory(dir / "lap");
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"--feladatsor", "1", "lap", "--meret", "közepes", "--mag", "5"}, "",
                          out, err),
              0)
        << err;
    EXPECT_TRUE(fs::exists(dir / "lap" / "feladat-01.txt"));
    fs::remove_all(dir);
}

// A sheet that can't be written whole leaves nothing behind: a write cut by the limit of a
// file's size (the signal ignored, so that the program sees the failed write) removes the files
// already written and the folder that the run made, and the run's scratch folder is gone too.
TEST(Sheet, AWriteThatFailsLeavesNothing)
{
    if (windows())
        GTEST_SKIP() << "limits and signals of Linux";
    fs::path dir = fresh_dir("lossless-sheet-cut");
    fs::create_directory(dir / "tmp");
    static std::string tmp;
    tmp = (dir / "tmp").string();
    int status = ended(started(dir, {"--feladatsor", "3", "lap", "--mag", "1"}, ".stdout", [] {
        rlimit r = {6000, 6000};
        setrlimit(RLIMIT_FSIZE, &r);
        signal(SIGXFSZ, SIG_IGN);
        setenv("TMPDIR", tmp.c_str(), 1);
    }));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: lap/megoldasok.html: írási hiba\n");
    EXPECT_EQ(slurp(dir / ".stdout"), "");
    EXPECT_FALSE(fs::exists(dir / "lap"));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    // Where the folder was there, empty, it stays, empty.
    fs::create_directory(dir / "lap");
    status = ended(started(dir, {"--feladatsor", "3", "lap", "--mag", "1"}, ".stdout", [] {
        rlimit r = {6000, 6000};
        setrlimit(RLIMIT_FSIZE, &r);
        signal(SIGXFSZ, SIG_IGN);
    }));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(fs::is_directory(dir / "lap"));
    EXPECT_TRUE(fs::is_empty(dir / "lap"));
    fs::remove_all(dir);
}

} // namespace
