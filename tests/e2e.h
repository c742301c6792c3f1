// e2e.h: what the end-to-end tests share: the program's texts they expect, the helpers that make
// inputs and read outputs, the row of a table and the fixture that runs it, and the program
// started in a folder of its own. Each area of the program has a file of its own, with its rows
// and its tests.
//
// Settings, from the environment, so that the same tests run another build:
//   LOSSLESS_CMD     the command that starts the program, words split at blanks
//                    (default: the native build)
//   LOSSLESS_TARGET  "windows" for a Windows build: CR LF line breaks in the console and the
//                    output file
//
// The rows run with standard input and output in files: the pause at the end prints nothing and
// waits for nothing there, on both systems.
#ifndef LOSSLESS_E2E_H
#define LOSSLESS_E2E_H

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

namespace e2e
{

inline const std::string PAUSE = "A folytatáshoz nyomjon meg egy billentyűt . . .\n";
inline const std::string OK = "vesztes\xE9gmentes";
inline const std::string NOT_OK = "nem vesztes\xE9gmentes";
inline const std::string NOT_OK_UTF8 = "nem vesztes\xC3\xA9gmentes";
inline const std::string OVERVIEW = "A,B\nB,C\n\nB->C\n";
inline const std::string OVERVIEW_ECHO = "2;  => 3; \n\n";
inline const std::string USAGE_START = "Használat: lossless [-t] [--html] [INPUT [OUTPUT]]\n";
inline const std::string LOSSY_PROOF =
    "A végső tabló relációnak tekintve (minden jel egy-egy érték) teljesíti az\n"
    "    összes függőséget, a komponensekre vett vetületeinek természetes\n"
    "    összekapcsolása viszont tartalmazza a csupa „a” jelből álló sort, amely\n"
    "    nincs a tablóban: ez ellenpélda.\n\n";
// The line that explains the symbols, wrapped at 79 characters.
inline const std::string NOTATION =
    "Jelek: a = kitüntetett jel (az attribútum a sor komponensében van),\n"
    "    bN = az N. sor saját jele; oszloponként más-más érték.\n";

// lossless_proof: the proof of a lossless verdict whose row r (1 … 9) holds only a's
inline std::string lossless_proof(int r)
{
    return "Az r" + std::to_string(r) +
           " sor csupa „a” jelből áll, ezért bármely, a függőségeket teljesítő\n"
           "    relációban a komponensekre vett vetületek természetes összekapcsolásának\n"
           "    minden sora benne van az eredeti relációban is.\n\n";
}

// fresh_dir: a new folder of the system's temporary one, named for what it is for, that no other
// run of the tests meets
inline fs::path fresh_dir(const std::string &what)
{
    std::string name = (fs::temp_directory_path() / (what + "-XXXXXX")).string();
    if (mkdtemp(name.data()) == nullptr)
        std::abort();
    return name;
}

// warning: the warning msg about line n of in.txt
inline std::string warning(int n, const std::string &msg)
{
    return "lossless: in.txt:" + std::to_string(n) + ": figyelmeztetés: " + msg + "\n";
}

// The warnings of a decomposition without dependencies, of a line after the dependencies that
// holds an arrow, and of an empty name.
inline std::string NO_DEPENDENCY(int n)
{
    return warning(n, "a komponensek után nincs függőség");
}
inline std::string NOT_READ(int n)
{
    return warning(n, "a sor függőségnek látszik, de csak másolat lesz: az előtte álló üres sor "
                      "lezárta a függőségeket");
}
inline const std::string NO_COMPONENT = warning(1, "a fájlban nincs komponens");
// The advice for a component line in a schema's notation, before the line's own names.
inline const std::string NOTATION_ADVICE =
    "a séma jelölését – R(…), {…}, R1 = – nem kell a fájlba írni, csak az attribútumokat: ";
inline std::string EMPTY_NAME(int n)
{
    return warning(n, "üres név: két vessző egymás után, vagy vessző a sor elején vagy végén");
}

// The trace of the three-line example.
inline const std::string OVERVIEW_TRACE =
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
inline std::string setting(const char *name, const std::string &fallback)
{
    const char *v = std::getenv(name);
    return v ? v : fallback;
}

// windows: true when the table runs a Windows build
inline bool windows()
{
    return setting("LOSSLESS_TARGET", "native") == "windows";
}

// eol: text with the line breaks the program writes
inline std::string eol(const std::string &text)
{
    if (!windows())
        return text;
    std::string s;
    for (char ch : text)
        s += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return s;
}

inline std::string slurp(const fs::path &file)
{
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void spit(const fs::path &file, const std::string &bytes)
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
inline const char ACCENTED[] = "példa.txt";
inline const char NON_LATIN[] = "παράδειγμα.txt";
inline const char BLANKS[] = "Új mappa.txt";
inline const char FELADAT3[] = "Feladat3.txt";
inline const char TWO_DOTS[] = "adat.2024.txt";

// lines: n lines, each holding its own attribute a<i>, then the empty line
inline std::string lines(int n)
{
    std::string s;
    for (int i = 1; i <= n; i++)
        s += "a" + std::to_string(i) + "\n";
    return s + "\n";
}

// names: n distinct names joined by commas, on one line, then the empty line
inline std::string names(int n)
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
inline std::string repeat(const std::string &text, int n)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += text;
    return s;
}

// rule: the dependency lhs->rhs on n lines
inline std::string rule(int n, const std::string &lhs, const std::string &rhs)
{
    return repeat(lhs + "->" + rhs + "\n", n);
}

// rule_echo: the echo of B->C over the header A B C, on n lines
inline std::string rule_echo(int n)
{
    return repeat("2;  => 3; \n", n);
}

// io: the arguments of most rows, the input file and the output file
inline const std::vector<std::string> io = {"in.txt", "out.txt"};

// PrintTo: a row is known by its name in the test's output
inline void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

class E2e : public ::testing::TestWithParam<Row>
{
};

// started: a child running the program in dir with args, standard input from in and output on
// out (files of dir where they are not paths), after set has run in the child; its pid
inline pid_t started(const fs::path &dir, const std::vector<std::string> &args, const char *out,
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
inline int ended(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// run_program: starts the program in dir with args and standard input in; fills out and err
inline int run_program(const fs::path &dir, const std::vector<std::string> &args,
                       const std::string &in, std::string &out, std::string &err)
{
    spit(dir / ".stdin", in);
    int status = ended(started(dir, args, ".stdout", nullptr, ".stdin"));
    out = slurp(dir / ".stdout");
    err = slurp(dir / ".stderr");
    return status;
}

// Line: an input and a line that its run with -t prints whole, broken as on the console
struct Line {
    const char *what;
    std::string input, line;
};

// expect_trace_lines: each input run with -t in a folder of its own, ending 0 with its line
inline void expect_trace_lines(const std::vector<Line> &cases)
{
    for (const Line &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-lines");
        spit(dir / "in.txt", c.input);
        std::string out, err;
        ASSERT_EQ(run_program(dir, {"-t", "in.txt", "out.txt"}, "", out, err), 0) << err;
        EXPECT_NE(out.find(eol(c.line)), std::string::npos) << out;
        fs::remove_all(dir);
    }
}

// row_name: a row's test is named by the row
inline std::string row_name(const ::testing::TestParamInfo<Row> &p)
{
    return p.param.name;
}

// width_of: the characters of UTF-8 text
inline size_t width_of(const std::string &text)
{
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// shown_first: the first name of an input
inline std::string shown_first(const std::string &input)
{
    return input.substr(0, input.find_first_of(",\n"));
}

// lines_of: text split at its line feeds
inline std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.empty() || line.back() != '\r' ? line
                                                            : line.substr(0, line.size() - 1));
    return lines;
}

// csv_rows: the rows of a table of fields separated by ";", quoted as CSV quotes them, with
// lines that end in LF or CR LF
inline std::vector<std::vector<std::string>> csv_rows(const std::string &text)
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

} // namespace e2e

#endif
