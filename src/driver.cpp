// driver.cpp: the file names, the refusal messages and the pause of the console window.
#include "tableau.h"

#include <cstdlib>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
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

// wants_help: true when the only argument asks for the usage text
bool wants_help(int argc, char *argv[])
{
    return argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h");
}

// wants_trace: true when the first argument asks for the tableau and the chase's steps
bool wants_trace(int argc, char *argv[])
{
    return argc > 1 && (std::string(argv[1]) == "-t" || std::string(argv[1]) == "--tablo");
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
             "               eredmény indoklását is kiírja\n");
}

// read_name: shows prompt on a line of its own and reads one word into name
static void read_name(const char *prompt, std::string &name)
{
    std::cout << prompt << std::endl;
    std::cin >> name;
}

// get_names: takes the two file names from the command line, prompting for those it lacks
bool get_names(int argc, char *argv[])
{
    if (argc > 1)
        inp_name = argv[1];
    else
        read_name("Input neve:", inp_name);
    if (argc > 2)
        out_name = argv[2];
    else
        read_name("Output neve:", out_name);
    // A name stays empty when standard input ends before a word, or when it is given as "".
    if (inp_name.empty() || out_name.empty()) {
        hiba("", 0,
             inp_name.empty() ? "nincs megadva az input fájl neve"
                              : "nincs megadva az output fájl neve");
        return false;
    }
    return true;
}

#ifndef _WIN32
// wait_key: waits for one key press on the terminal, without echo and without Enter
static void wait_key()
{
    termios old;
    if (tcgetattr(STDIN_FILENO, &old) != 0)
        return;
    termios raw = old;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char key;
    if (read(STDIN_FILENO, &key, 1) < 0)
        key = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
}
#endif

// pause_console: keeps the console window open until a key is pressed
void pause_console()
{
    std::cout.flush();
#ifdef _WIN32
    std::system("PAUSE"); // the run is over: what the pause returns changes nothing
#else
    // Our own PAUSE: a script or a pipe has no key to press, so it waits only on a terminal.
    std::cout << "A folytatáshoz nyomjon meg egy billentyűt . . ." << std::flush;
    if (isatty(STDIN_FILENO))
        wait_key();
    std::cout << std::endl;
#endif
}
