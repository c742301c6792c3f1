// e2e_names_test.cpp: whole runs of the program: the file names and the options, from the command
// line and from the prompts, typed on a console or piped, the hints for a name that can't be
// opened, and the pause.
#include "e2e.h"

namespace e2e
{
namespace
{

// The rows of this area's table
const std::vector<Row> &names_rows()
{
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
        // An opening quote without its closing one, the line ended by CR LF: the name runs to
        // the CR, not past it.
        {.name = "opened_quotes_with_cr_lf",
         .in = "\"in.txt\r\n\"ki.txt\r\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO,
         .output = OVERVIEW + "\n\n" + OK,
         .output_file = "ki.txt"},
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

INSTANTIATE_TEST_SUITE_P(Names, E2e, ::testing::ValuesIn(names_rows()), row_name);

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
        // A name two characters longer than the file's, and three.
        {"feladat12.txt", {"feladat.txt"}, " (talán: \"feladat.txt\"?)"},
        {"feladat123.txt", {"feladat.txt"}, ""},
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

} // namespace
} // namespace e2e
