// driver.cpp: the file names, the refusal messages and the pause of the console window.
#include "tableau.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

#ifndef LOSSLESS_VERSION
#define LOSSLESS_VERSION "dev"
#endif

#ifdef _WIN32
// widen: text in code page cp as UTF-16
static std::wstring widen(const std::string &text, UINT cp)
{
    int n = MultiByteToWideChar(cp, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(cp, 0, text.data(), static_cast<int>(text.size()), w.data(), n);
    return w;
}
#endif

// user_text: bytes that the user gave (a file or attribute name) as UTF-8, for a message; on
// Windows they are in the ANSI code page, elsewhere they go as they are
std::string user_text(const std::string &bytes)
{
#ifdef _WIN32
    std::wstring w = widen(bytes, CP_ACP);
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string text(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), text.data(), n, nullptr,
                        nullptr);
    return text;
#else
    return bytes;
#endif
}

// visible: name with its control characters written out, for a message
std::string visible(const std::string &name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : name) {
        if (ch >= 0x20 && ch != 0x7F)
            out += static_cast<char>(ch);
        else if (ch == '\t')
            out += "\\t";
        else if (ch == 0)
            out += "\\0";
        else
            out += std::string("\\x") + hex[ch >> 4] + hex[ch & 15];
    }
    return out;
}

// shown: a name from the input file as the console shows it
std::string shown(const std::string &name)
{
    return user_text(visible(name));
}

// put_text: writes UTF-8 text on os; a Windows console gets it as UTF-16, so that the
// Hungarian letters read right whatever its code page
void put_text(std::ostream &os, const std::string &text)
{
#ifdef _WIN32
    HANDLE console = GetStdHandle(&os == &std::cerr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode;
    if (GetConsoleMode(console, &mode)) {
        os.flush();
        std::wstring w = widen(text, CP_UTF8);
        DWORD written;
        WriteConsoleW(console, w.data(), static_cast<DWORD>(w.size()), &written, nullptr);
        return;
    }
#endif
    os << text;
}

// hiba: flushes the console, then reports msg about file (at line, when above 0) on stderr
void hiba(const std::string &file, int line, const std::string &msg)
{
    std::cout.flush();
    std::string where;
    if (!file.empty())
        where = user_text(file) + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
    put_text(std::cerr, "lossless: " + where + msg + "\n");
    std::cerr.flush();
}

// figyelmeztet: reports a likely slip at line of file, in the form of the messages; the run goes on
void figyelmeztet(const std::string &file, int line, const std::string &msg)
{
    hiba(file, line, "figyelmeztetés: " + msg);
}

// first_is: true when the first argument is one of the given spellings
static bool first_is(int argc, char *argv[], std::initializer_list<const char *> spellings)
{
    for (const char *s : spellings)
        if (argc > 1 && std::string(argv[1]) == s)
            return true;
    return false;
}

// wants_help: true when the first argument asks for the usage text, whatever follows it
bool wants_help(int argc, char *argv[])
{
#ifdef _WIN32
    if (first_is(argc, argv, {"/?"}))
        return true;
#endif
    return first_is(argc, argv, {"--help", "-h"});
}

// wants_version: true when the first argument asks for the version
bool wants_version(int argc, char *argv[])
{
    return first_is(argc, argv, {"--version"});
}

// print_version: prints the program's name and version on one line
void print_version()
{
    std::cout << "lossless " LOSSLESS_VERSION "\n";
}

// wants_trace: true when the first argument asks for the tableau and the chase's steps
bool wants_trace(int argc, char *argv[])
{
    return first_is(argc, argv, {"-t", "--tablo"});
}

// print_usage: prints what the program does and how it is started
void print_usage()
{
    put_text(std::cout,
             "Használat: lossless [-t] [INPUT [OUTPUT]]\n"
             "Eldönti, hogy egy relációséma felbontása veszteségmentes-e a megadott\n"
             "funkcionális függőségek mellett (tabló módszer).\n"
             "Az INPUT fájl sorai: a komponensek (attribútumnevek vesszővel elválasztva),\n"
             "egy üres sor, majd a függőségek (például A,B->C). Az OUTPUT fájlba az INPUT\n"
             "másolata és az eredmény kerül. Név nélkül a program bekéri a két nevet;\n"
             "csak INPUT megadásakor az OUTPUT nevét kéri be.\n"
             "  -t, --tablo  a kezdő és a végső tablót, a módszer minden lépését és az\n"
             "               eredmény indoklását is kiírja\n"
             "  -h, --help   ez a leírás\n"
             "  --version    a program változata\n");
}

// read_name: shows prompt on a line of its own and reads one word into name
static void read_name(const char *prompt, std::string &name)
{
    std::cout << prompt << std::endl;
    std::cin >> name;
}

// get_names: takes the two file names from the command line, prompting for those it lacks;
// refuses an input that can't be read before it asks for the output's name
bool get_names(int argc, char *argv[])
{
    if (argc > 1)
        inp_name = argv[1];
    else
        read_name("Input neve:", inp_name);
    // A name stays empty when standard input ends before a word, or when it is given as "".
    if (inp_name.empty()) {
        hiba("", 0, "nincs megadva az input fájl neve");
        return false;
    }
    std::ifstream probe;
    if (!open_input(probe))
        return false;
    if (argc > 2)
        out_name = argv[2];
    else
        read_name("Output neve:", out_name);
    if (out_name.empty()) {
        hiba("", 0, "nincs megadva az output fájl neve");
        return false;
    }
    return true;
}

#ifndef _WIN32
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

// pause_console: keeps the console window open until a key is pressed
void pause_console()
{
    std::cout.flush();
#ifdef _WIN32
    std::system("PAUSE"); // the run is over: what the pause returns changes nothing
#else
    // Our own PAUSE: a script or a pipe has no key to press, and output going to a file would
    // hide the message, so it waits only when both ends are a terminal.
    std::cout << "A folytatáshoz nyomjon meg egy billentyűt . . ." << std::flush;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        wait_key();
    std::cout << std::endl;
#endif
}
