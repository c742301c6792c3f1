// driver.cpp: the options, the file names, the result on a terminal and the pause of the console
// window.
#include "tableau.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cwctype>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

static std::vector<int> names_at; // the arguments that name the files: the input and the output
                                  // file, or for the summary any number of inputs
static int names_given;           // how many of them there are

// option_args: the number of arguments that may hold options: all up to a "--"
static int option_args(int argc, char *argv[])
{
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "--")
            return i;
    return argc;
}

// given: true when one of the given spellings stands among the options, wherever
static bool given(int argc, char *argv[], std::initializer_list<const char *> spellings)
{
    for (int i = 1; i < option_args(argc, argv); i++)
        for (const char *s : spellings)
            if (std::string(argv[i]) == s)
                return true;
    return false;
}

// wants_help: true when an option asks for the usage text, whatever else stands there
bool wants_help(int argc, char *argv[])
{
#ifdef _WIN32
    if (given(argc, argv, {"/?"}))
        return true;
#endif
    return given(argc, argv, {"--help", "-h"});
}

// wants_version: true when an option asks for the version
bool wants_version(int argc, char *argv[])
{
    return given(argc, argv, {"--version"});
}

// print_version: prints the program's name and version on one line; the version is the one
// that CMakeLists.txt sets
void print_version()
{
    std::cout << "lossless " LOSSLESS_VERSION "\n";
}

// digits: text is a number written in decimal digits alone, of at most most of them
static bool digits(const std::string &text, size_t most)
{
    return !text.empty() && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// option_value: the argument after option i, as text, into value; false, with the message out,
// where the options end first
static bool option_value(char *argv[], int &i, int options, const std::string &option,
                         std::string &value)
{
    if (i + 1 >= options) {
        hiba("", 0, "a " + option + " után hiányzik az értéke (lásd: lossless --help)");
        return false;
    }
    value = path_text(argument(argv, ++i));
    return true;
}

// sheet_options: the values of --feladatsor, --meret and --mag into sheet; false, with the
// message out, for a value that is none
static bool sheet_options(const std::string &count, const std::string &size,
                          const std::string &seed, SheetAsk &sheet)
{
    sheet.count = digits(count, 2) ? std::stoi(count) : 0;
    if (sheet.count < 1 || sheet.count > 99) {
        hiba("", 0, "a feladatok száma 1 és 99 között lehet: " + shown_text(count));
        return false;
    }
    sheet.size = size.empty() ? 1 : sheet_size(size);
    if (sheet.size < 0) {
        hiba("", 0, "ismeretlen méret: " + shown_text(size) + " (kicsi, kozepes vagy nagy)");
        return false;
    }
    sheet.seeded = !seed.empty();
    if (sheet.seeded && !digits(seed, 18)) {
        hiba("", 0, "a mag nem szám: " + shown_text(seed) + " (legfeljebb 18 számjegy)");
        return false;
    }
    sheet.seed = sheet.seeded ? std::stoull(seed) : 0;
    return true;
}

// read_options: takes the options wherever they stand, as GNU programs do: -t (or --tablo) sets
// trace, --html sets page, --osszesito summary, --feladatsor N (with --meret and --mag) the
// sheet's count; after "--" every argument is a name. Notes the names, at most two, any number
// for the summary, the folder alone for the sheet. False, with the message out, for an argument
// that looks like an option but is none, for more than two names, for a summary with -t or
// --html or without a name, and for a sheet with another mode or without its folder.
bool read_options(int argc, char *argv[], bool &trace, bool &page, bool &summary, SheetAsk &sheet)
{
    int options = option_args(argc, argv);
    names_given = 0;
    names_at.clear();
    std::string count, size, seed;
    bool asked = false, sized = false;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (i < options && (arg == "-t" || arg == "--tablo")) {
            trace = true;
        } else if (i < options && arg == "--html") {
            page = true;
        } else if (i < options && arg == "--osszesito") {
            summary = true;
        } else if (i < options && arg == "--feladatsor") {
            if (!option_value(argv, i, options, arg, count))
                return false;
            asked = true;
        } else if (i < options && (arg == "--meret" || arg == "--mag")) {
            if (!option_value(argv, i, options, arg, arg == "--meret" ? size : seed))
                return false;
            sized = true;
        } else if (i < options && arg.size() > 0 && arg[0] == '-') {
            hiba("", 0,
                 "ismeretlen kapcsoló: " + shown_path(argument(argv, i)) +
                     " (lásd: lossless --help)");
            return false;
        } else if (i != options) {
            names_at.push_back(i);
            names_given++;
        }
    }
    sheet.count = 0;
    if (sized && !asked) {
        hiba("", 0, "a --meret és a --mag csak a --feladatsor mellé adható meg");
        return false;
    }
    if (asked && (trace || page || summary)) {
        hiba("", 0, "a --feladatsor mellé nem adható -t, --html vagy --osszesito");
        return false;
    }
    if (asked && names_given != 1) {
        hiba("", 0,
             names_given == 0 ? "nincs megadva a feladatsor mappája"
                              : "a --feladatsor mellé egy mappa adható meg, nem több");
        return false;
    }
    if (asked) {
        sheet.folder = argument(argv, names_at[0]);
        return sheet_options(count, size, seed, sheet);
    }
    if (summary && (trace || page)) {
        hiba("", 0, "az --osszesito mellé nem adható -t vagy --html");
        return false;
    }
    if (summary && names_given == 0) {
        hiba("", 0, "nincs megadva fájl");
        return false;
    }
    // A shell's *.txt names every exercise: the second would be written over with the first.
    if (!summary && names_given > 2) {
        hiba("", 0,
             "túl sok fájlnév (" + std::to_string(names_given) +
                 "): legfeljebb egy input és egy output adható meg");
        return false;
    }
    return true;
}

#ifdef _WIN32
// matches: name matches pattern, whose * stands for any characters and ? for one, in any
// letter case, as Windows matches names
static bool matches(const std::wstring &name, const std::wstring &pattern)
{
    if (pattern.empty())
        return name.empty();
    if (pattern[0] == L'*')
        return matches(name, pattern.substr(1)) ||
               (!name.empty() && matches(name.substr(1), pattern));
    return !name.empty() && (pattern[0] == L'?' || towlower(pattern[0]) == towlower(name[0])) &&
           matches(name.substr(1), pattern.substr(1));
}

// expanded: the files of the folder that a name with * or ? names, sorted by name, the
// shortcut's outputs (*.eredmeny.*) left out; the name itself where it names none
static std::vector<std::filesystem::path> expanded(const std::filesystem::path &name)
{
    std::wstring pattern = name.filename().native();
    if (pattern.find_first_of(L"*?") == std::wstring::npos)
        return {name};
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    std::filesystem::path folder = name.parent_path();
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::wstring file = it->path().filename().native();
        if (it->is_regular_file(ec) && matches(file, pattern) && !matches(file, L"*.eredmeny.*"))
            found.push_back(folder / file);
    }
    // In the order of a folder's listing on Windows: by name, in any letter case.
    auto lower = [](std::wstring w) {
        for (wchar_t &ch : w)
            ch = static_cast<wchar_t>(towlower(ch));
        return w;
    };
    std::sort(found.begin(), found.end(),
              [&lower](const std::filesystem::path &a, const std::filesystem::path &b) {
                  return lower(a.native()) < lower(b.native());
              });
    return found.empty() ? std::vector<std::filesystem::path>{name} : found;
}
#endif

std::vector<std::filesystem::path> summary_files(char *argv[])
{
    std::vector<std::filesystem::path> files;
    for (int i : names_at) {
#ifdef _WIN32
        // The shells of Windows leave * and ? to the program.
        for (const std::filesystem::path &f : expanded(argument(argv, i)))
            files.push_back(f);
#else
        files.push_back(argument(argv, i));
#endif
    }
    return files;
}

// print_usage: prints what the program does and how it is started
void print_usage()
{
    put_text(std::cout,
             "Használat: lossless [-t] [--html] [INPUT [OUTPUT]]\n"
             "           lossless --osszesito INPUT...\n"
             "           lossless --feladatsor N MAPPA [--meret M] [--mag SZÁM]\n"
             "Eldönti, hogy egy relációséma felbontása veszteségmentes-e a megadott\n"
             "funkcionális függőségek mellett (tabló módszer).\n"
             "Az INPUT fájl sorai: a komponensek (attribútumnevek vesszővel elválasztva),\n"
             "egy üres sor, majd a függőségek (például A,B->C). Az OUTPUT fájlba az INPUT\n"
             "másolata és az eredmény kerül. Név nélkül a program bekéri a két nevet;\n"
             "csak INPUT megadásakor az OUTPUT nevét kéri be. A kapcsolók bárhol állhatnak.\n"
             "  -t, --tablo     a kezdő és a végső tablót, a módszer minden lépését és az\n"
             "                  eredmény indoklását is kiírja, majd a függőségőrzést, a\n"
             "                  kulcsokat, a normálformákat, a minimális fedést, a\n"
             "                  3NF-szintézist és a BCNF-felbontást\n"
             "  --html          a lépéseket weblapként is megírja, az OUTPUT mellé\n"
             "                  (ki.txt mellé ki.html)\n"
             "  --osszesito     sok INPUT eredménye egy táblázatban (CSV, pontosvesszővel)\n"
             "                  a kimeneten: lossless --osszesito *.txt > eredmenyek.csv\n"
             "  --feladatsor N MAPPA  N különböző feladat (1-99) a MAPPA-ba, feladatlappal,\n"
             "                  megoldásokkal és összesítővel; a mappa üres legyen\n"
             "  --meret M       a feladatok mérete: kicsi, kozepes (ez az alap) vagy nagy\n"
             "  --mag SZÁM      a véletlen feladatok magja: ugyanaz a mag ugyanazt adja\n"
#ifdef _WIN32
             "  -h, --help, /?  ez a leírás\n"
#else
             "  -h, --help      ez a leírás\n"
#endif
             "  --version       a program változata\n"
             "  --              a kapcsolók vége: ami utána áll, az fájlnév\n");
}

// usable_output: true when the output file named out_name can be written: it is not the input
// file, and it can be replaced or written as it stands; else the message that writing it would
// give
static bool usable_output()
{
    std::error_code ec;
    if (std::filesystem::equivalent(inp_name, out_name, ec)) {
        hiba(out_name, 0, "ugyanaz a fájl, mint az input");
        return false;
    }
    return output_usable(out_name);
}

// usable_input: true when the input file named inp_name can be read; else its message
static bool usable_input()
{
    std::ifstream probe;
    return open_input(probe);
}

// blanks_answered: a name typed on a terminal without quotes, line the whole of it, blanks and
// all: for the input, the whole line where it names a file, else its first word where that
// does, as always, else the whole line, which is refused whole (3 feladat.txt, where no file
// is named 3), so that its rest answers no other prompt; for the output, which is made anew,
// false, with the message out, so that the prompt comes again
static bool blanks_answered(int k, const std::filesystem::path &line, std::filesystem::path &name)
{
    std::error_code ec;
    if (k == 0 && (std::filesystem::is_regular_file(line, ec) ||
                   !std::filesystem::is_regular_file(name, ec))) {
        name = line;
        drop_line();
        return true;
    }
    if (k == 0)
        return true;
    drop_line();
    hiba("", 0, "a név szóközt tartalmaz: írja idézőjelek közé (\"" + shown_path(line) + "\")");
    return false;
}

// take_name: the name of argument k when there is one, else the answer to prompt; on a terminal
// a name that usable (when given) refuses, or an empty answer, gets the prompt again. False
// when refused, with the message out.
static bool take_name(char *argv[], int k, const char *prompt, std::filesystem::path &name,
                      const char *what, bool (*usable)())
{
    // Typed on a terminal, a name can be typed again; from a script or a pipe it can't.
    bool again = k >= names_given && on_console(false);
    do {
        if (k < names_given) {
            name = argument(argv, names_at[k]);
        } else {
            std::cout << prompt << std::endl;
            std::filesystem::path line;
            if (!read_answer(name, again, again ? &line : nullptr))
                name.clear(); // standard input ended first
            else if (again && name.empty())
                continue;
            else if (!line.empty() && !blanks_answered(k, line, name))
                continue;
        }
        // A name stays empty when standard input ends before a word, or when it is given as "".
        if (name.empty()) {
            hiba("", 0, std::string("nincs megadva az ") + what + " fájl neve");
            return false;
        }
        if (!usable || usable())
            return true;
        // A refused answer's line goes with it: its rest answers no other prompt.
        if (again)
            drop_line();
    } while (again);
    return false;
}

// get_names: takes the two file names from the command line, prompting for those it lacks;
// refuses an input that can't be read before it asks for the output's name
bool get_names(char *argv[])
{
    if (!take_name(argv, 0, "Input neve:", inp_name, "input", usable_input))
        return false;
    // The output is checked before the run only where a refusal can be answered with another
    // name; elsewhere writing it tells, as it always has.
    bool typed = names_given < 2 && on_console(false);
    return take_name(argv, 1, "Output neve:", out_name, "output", typed ? usable_output : nullptr);
}

// show_result: on a terminal, the verdict in words (unless the trace has shown it and no warning
// was given) and the output file's full name, so that a double-clicked window shows where its
// result went
void show_result(int verdict, bool trace)
{
    if (!on_console(true))
        return;
    // The warnings have scrolled away above, in a window opened by a double-click too: the
    // verdict says that it rests on an input that is likely wrong, with the trace as well.
    int warned = warnings_given();
    std::string text;
    if (!trace || warned > 0)
        text = verdict_line(verdict);
    if (warned > 0)
        text += " (" + std::to_string(warned) +
                " figyelmeztetés a bemenetről, lásd fent: a bemenet valószínűleg hibás)";
    text += text.empty() ? "" : "\n";
    std::error_code ec;
    text += "Kimenet: " + shown_path(std::filesystem::absolute(out_name, ec)) + "\n";
    put_text(std::cout, text);
}

#ifdef _WIN32
// wait_key: waits for one key press on the console, a key that types nothing (Shift, Ctrl, Alt)
// not counted; what else is waiting to be read then is dropped. A key pressed before the wait
// (the release of the last answer's Enter is no press) counts, as on Linux.
static void wait_key()
{
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    INPUT_RECORD event;
    DWORD n;
    while (ReadConsoleInputW(in, &event, 1, &n) && n == 1) {
        if (event.EventType != KEY_EVENT || !event.Event.KeyEvent.bKeyDown)
            continue;
        WORD key = event.Event.KeyEvent.wVirtualKeyCode;
        if (key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU)
            break;
    }
    FlushConsoleInputBuffer(in);
}
#else
static termios saved; // the terminal's modes before the pause

// restore_and_die: puts the terminal's modes back, then lets the signal end the program
static void restore_and_die(int sig)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// wait_key: waits for one key press on the terminal, without echo and without Enter; a key that
// sends several bytes (an arrow, F5) is read whole
static void wait_key()
{
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return;
    // Ctrl-C, or a closed window, must not leave the terminal without echo and line editing.
    const int signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
    for (int sig : signals)
        std::signal(sig, restore_and_die);
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char key[16];
    if (read(STDIN_FILENO, key, 1) == 1) {
        // The rest of a key's bytes follow at once: what comes within a tenth of a second.
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        while (read(STDIN_FILENO, key, sizeof key) > 0) {
        }
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    for (int sig : signals)
        std::signal(sig, SIG_DFL);
}
#endif

// alone_on_console: on Windows, no other program shares the console: the window was opened for
// this run (a double-click, a shortcut) and closes with it; a shell's window stays. Elsewhere
// always true.
static bool alone_on_console()
{
#ifdef _WIN32
    DWORD ids[2];
    return GetConsoleProcessList(ids, 2) <= 1;
#else
    return true;
#endif
}

// pause_console: keeps the console window open until a key is pressed, where a key can be
// pressed and the message seen, and the window would close: when standard input and output are
// both a terminal (a console on Windows that no other program shares); elsewhere it says nothing
// and goes on
void pause_console()
{
    std::cout.flush();
    if (!on_console(false) || !on_console(true) || !alone_on_console())
        return;
    put_text(std::cout, "A folytatáshoz nyomjon meg egy billentyűt . . .");
    std::cout.flush();
    wait_key();
    put_text(std::cout, "\n");
}
