// driver.cpp: the options, the file names and the pause of the console window.
#include "tableau.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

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

// print_version: prints the program's name and version on one line; the version is the one
// that CMakeLists.txt sets
void print_version()
{
    std::cout << "lossless " LOSSLESS_VERSION "\n";
}

// read_options: the options that stand before the file names, in any order: -t (or --tablo) sets
// trace, --html sets page; returns the argument where the names start
int read_options(int argc, char *argv[], bool &trace, bool &page)
{
    int i = 1;
    for (; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "-t" || arg == "--tablo")
            trace = true;
        else if (arg == "--html")
            page = true;
        else
            break;
    }
    return i;
}

// print_usage: prints what the program does and how it is started
void print_usage()
{
    put_text(std::cout,
             "Használat: lossless [-t] [--html] [INPUT [OUTPUT]]\n"
             "Eldönti, hogy egy relációséma felbontása veszteségmentes-e a megadott\n"
             "funkcionális függőségek mellett (tabló módszer).\n"
             "Az INPUT fájl sorai: a komponensek (attribútumnevek vesszővel elválasztva),\n"
             "egy üres sor, majd a függőségek (például A,B->C). Az OUTPUT fájlba az INPUT\n"
             "másolata és az eredmény kerül. Név nélkül a program bekéri a két nevet;\n"
             "csak INPUT megadásakor az OUTPUT nevét kéri be.\n"
             "  -t, --tablo  a kezdő és a végső tablót, a módszer minden lépését és az\n"
             "               eredmény indoklását is kiírja\n"
             "  --html       a lépéseket weblapként is megírja, az OUTPUT mellé\n"
             "               (ki.txt mellé ki.html)\n"
#ifdef _WIN32
             "  -h, --help, /?  ez a leírás\n"
#else
             "  -h, --help   ez a leírás\n"
#endif
             "  --version    a program változata\n");
}

// read_name: shows prompt on a line of its own and reads the answer into name, which stays
// empty when standard input ends first
static void read_name(const char *prompt, std::filesystem::path &name)
{
    std::cout << prompt << std::endl;
    if (!read_answer(name))
        name.clear();
}

// get_names: takes the two file names from the command line, from argument first on, prompting
// for those it lacks; refuses an input that can't be read before it asks for the output's name
bool get_names(int argc, char *argv[], int first)
{
    if (argc > first)
        inp_name = argument(argv, first);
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
    if (argc > first + 1)
        out_name = argument(argv, first + 1);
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
